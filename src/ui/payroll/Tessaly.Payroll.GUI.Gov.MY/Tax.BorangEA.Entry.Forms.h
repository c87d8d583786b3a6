#pragma once
// The year entry forms of the EA and EC records: each reproduces the
// printed form of one layout box by box (its heading, sections, box numbers
// and captions) with one editor per box, bound by name to the customised
// record the editor's page shows. Amounts are shown ",0.00;-,0.00;-"
// (1,234.50; -20.00; a dash for zero) and typed plain; an empty box stays
// empty and is not stored. One base builds every form from the printed
// form's lines of its layout (Payroll.Tax.Borang.Lines.h).

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include "Payroll.Tax.Borang.Lines.h"
#include "Report.FormSet.Screens.h"

class QGridLayout;
class QLabel;

// An amount box: the display format while it is not being typed in, the
// plain amount while it is.
class TBorangMoneyEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit TBorangMoneyEdit(QString format, QWidget* parent = nullptr);
    // The stored amount as the record's editing text ("1234.5"; empty).
    void SetAmountText(const QString& text);
    QString AmountText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowFormatted();
    QString FFormat;
    QString FAmount;
    bool FTyping = false;
};

class TBorangEntryForm : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    void BindEditors(TEntryFormBinder& binder) override;
    // The editor of a box (any case), or nothing.
    QWidget* EditorOf(const QString& box) const;
    QLabel* YearLabel() const { return FYear; }

protected:
    TBorangEntryForm(QWidget* owner, const char* objectName, const char* caption, const TBorangPrintedForm& form);

private:
    std::vector<std::pair<QString, QWidget*>> FEditors;
    QLabel* FYear;
    QString FYearField;
};

class TfmTax_BorangEA_2005 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEA_2005(QWidget* owner = nullptr);
};

class TfmTax_BorangEA_2008 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEA_2008(QWidget* owner = nullptr);
};

class TfmTax_BorangEA_2016 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEA_2016(QWidget* owner = nullptr);
};

class TfmTax_BorangEA_2021 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEA_2021(QWidget* owner = nullptr);
};

class TfmTax_BorangEC_2009 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEC_2009(QWidget* owner = nullptr);
};

class TfmTax_BorangEC_2016 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEC_2016(QWidget* owner = nullptr);
};

class TfmTax_BorangEC_2021 final : public TBorangEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmTax_BorangEC_2021(QWidget* owner = nullptr);
};
