#pragma once
// "Payroll Processor": the window a pay run starts from. Its left panel
// offers the three wizards (the month end, a frequency's run, an ad hoc
// run); the one chosen fills the rest of the window, in place of the one
// before. The window takes the wizard's caption and never grows shorter
// than the tallest wizard it has shown.

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QWidget>

class QToolButton;

class TfmPayrollProcessor : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcessor(QWidget* owner = nullptr);

    static inline const char* const kMonthEndForm = "Form.Payroll.Processor.MonthEnd";
    static inline const char* const kFrequencyForm = "Form.Payroll.Processor.Frequency";
    static inline const char* const kAdHocForm = "Form.Payroll.Processor.Advance";

    // Embeds the wizard of the form ID, freeing the one embedded before; a
    // form ID no package serves is refused and leaves the window as it was.
    void NewPayrollForm(const QString& formId);
    QWidget* Wizard() const { return FForm; }
    QWidget* MainPanel() const { return FMain; }

public slots:
    void edMonthEndClick();
    void edFrequencyClick();
    void edAdvanceClick();

private:
    QToolButton* AddButton(const QString& caption, const QString& objectName);

    QPointer<QWidget> FForm;
    QFrame* FMain = nullptr;
    QFrame* FLeft = nullptr;
};
