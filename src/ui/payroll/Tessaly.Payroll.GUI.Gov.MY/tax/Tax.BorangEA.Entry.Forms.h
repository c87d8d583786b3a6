#pragma once
// The year entry forms of the EA and EC records: each reproduces the
// printed form of one layout box by box (its heading, sections, box numbers
// and captions) with one editor per box, bound by name to the customised
// record the editor's page shows. Amounts are shown ",0.00;-,0.00;-"
// (1,234.50; -20.00; a dash for zero) and typed plain; the deductions and
// contributions are shown and typed as the form states them, as amounts,
// while the record keeps the payroll's negative sign. Dates are typed as
// day/month/year. An empty box stays empty and is not stored; a value a box
// cannot hold is refused naming the box. One base builds every form from
// the printed form's lines of its layout (Payroll.Tax.Borang.Lines.h).

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include "DB.Intf.h"
#include "Payroll.Tax.Borang.Lines.h"
#include "Report.FormSet.Screens.h"

class QGridLayout;
class QLabel;

// An amount box: the display format while it is not being typed in, the
// plain amount while it is.
class TBorangMoneyEdit final : public QLineEdit {
    Q_OBJECT
public:
    // negate: the box shows the record's amount with its sign turned.
    explicit TBorangMoneyEdit(QString format, QWidget* parent = nullptr, bool negate = false);
    // The stored amount as the record's editing text ("1234.5"; empty).
    void SetAmountText(const QString& text);
    QString AmountText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowFormatted();
    QString Turned(const QString& text) const;
    QString FFormat;
    QString FAmount; // as shown (turned)
    bool FTyping = false;
    bool FNegate = false;
};

// A date box: typed as day/month/year ("1/4/2024", "01-04-2024" or
// "01042024" are read too), shown as dd/MM/yyyy; the record keeps it as
// "yyyy-MM-dd" for editing.
class TBorangDateEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit TBorangDateEdit(QWidget* parent = nullptr);
    void SetDateText(const QString& iso);
    // The date typed as "yyyy-MM-dd", empty for none, or the text as typed
    // when it is no date (the record refuses it).
    QString DateText() const;
    static QDate Read(const QString& typed);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class TBorangEntryForm : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    void BindEditors(TEntryFormBinder& binder) override;
    // The editor of a box (any case), or nothing.
    QWidget* EditorOf(const QString& box) const;
    // What the statement prints in each box the clerk leaves empty, greyed
    // in the box: the row of the year's processor for the employee.
    void ShowComputed(const IDS& row);
    QLabel* YearLabel() const { return FYear; }

protected:
    TBorangEntryForm(QWidget* owner, const char* objectName, const char* caption, const TBorangPrintedForm& form);

private:
    const TBorangPrintedForm& FPrinted;
    struct TEditor {
        QString Box;
        QWidget* Editor;
        QString Caption; // the box's number and caption, which a refusal names
        QString Format;  // an amount's, or a count's (the children: 2, 1.5)
    };
    std::vector<TEditor> FEditors;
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
