#pragma once
// The year entry forms of the EA and EC records: each reproduces the
// printed form of one layout box by box (its heading, sections, box numbers
// and captions) with one editor per box, bound by name to the customised
// record the editor's page shows. Amounts are shown ",0.00;-,0.00;-"
// (1,234.50; -20.00; a dash for zero) and typed plain; an empty box stays
// empty and is not stored. One base builds every form from its table; a
// form is its heading and its lines.

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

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

// A line of a printed form: a section's heading (no box), or a box with
// its number and caption.
struct TBorangEntryLine {
    const char* Box;
    const char* Number;
    const char* Caption;
};

struct TBorangEntryHeading {
    const char* FormCode;  // "(C.P. 8A - Pin. 2021)"
    const char* Letters;   // "EA"
    const char* YearField; // "EAYear"
    bool Malay;
    const char* Banner;    // the sector line
};

class TBorangEntryForm : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    void BindEditors(TEntryFormBinder& binder) override;
    // The editor of a box (any case), or nothing.
    QWidget* EditorOf(const QString& box) const;
    QLabel* YearLabel() const { return FYear; }

protected:
    TBorangEntryForm(QWidget* owner, const char* objectName, const char* caption, const TBorangEntryHeading& heading,
        const std::vector<TBorangEntryLine>& lines, int layoutYear, bool ec);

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
