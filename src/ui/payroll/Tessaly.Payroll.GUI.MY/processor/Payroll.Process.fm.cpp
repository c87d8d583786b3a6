/*
 * Lays out the header of a pay run and ties its widgets to a record through an entry binder. The
 * constructor notes a field name for each value label in FValues and for each line edit in a
 * property; BindEditors later walks both to bind them. The contribution boxes are not bound:
 * ShowContributions reads them from the run at binding and again at each RecordChanged signal.
 */
#include "Payroll.Process.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "Entry.Binder.h"
#include "Options.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

TfmPayrollProcess::TfmPayrollProcess(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmPayrollProcess"));
    setWindowTitle(QStringLiteral("Process"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    AddValue(*head, QStringLiteral("Year:"), "PayYear");
    AddValue(*head, QStringLiteral("Month:"), "PayMonth");
    AddValue(*head, QStringLiteral("Processed By:"), "UserName");
    layout->addLayout(head);

    auto* period = new QGroupBox(QStringLiteral("Payroll Transaction"), this);
    auto* periodLines = new QFormLayout(period);
    AddValue(*periodLines, QStringLiteral("UTD Contrib %"), "UTDContrib");
    AddValue(*periodLines, QStringLiteral("Process Date:"), "ProcDate");
    AddValue(*periodLines, QStringLiteral("Date From:"), "DateFrom");
    AddValue(*periodLines, QStringLiteral("To"), "DateTo");
    AddValue(*periodLines, QStringLiteral("Cut-Off Day:"), "CutOffDay");
    auto* contributions = new QHBoxLayout;
    // The address of each member is listed so that the loop can create the box and store it. The
    // caption also makes the object name: "EPF" gives "cbEPF".
    for (auto [box, caption] : { std::pair<QCheckBox**, const char*> { &FEPF, "EPF" }, { &FSOCSO, "SOCSO" }, { &FPCB, "PCB" }, { &FEIS, "EIS" } }) {
        *box = new QCheckBox(QLatin1String(caption), period);
        (*box)->setObjectName(QStringLiteral("cb") + QLatin1String(caption));
        (*box)->setEnabled(false);
        contributions->addWidget(*box);
    }
    contributions->addStretch(1);
    periodLines->addRow(QStringLiteral("Contribution:"), contributions);
    layout->addWidget(period);

    auto* frequency = new QGroupBox(QStringLiteral("Process Frequency"), this);
    auto* frequencyLines = new QFormLayout(frequency);
    AddValue(*frequencyLines, QStringLiteral("Frequency:"), "Frequency");
    AddValue(*frequencyLines, QStringLiteral("Sequence:"), "FreqSeq");
    layout->addWidget(frequency);

    auto* description = new QGroupBox(QStringLiteral("Description"), this);
    auto* descriptionLines = new QFormLayout(description);
    for (const auto& [caption, field] : { std::pair { "Description 1:", "Description1" }, std::pair { "Description 2:", "Description2" },
             std::pair { "Ref 1:", "Ref1" }, std::pair { "Ref 2:", "Ref2" } }) {
        auto* edit = new QLineEdit(description);
        edit->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        descriptionLines->addRow(QLatin1String(caption), edit);
        // BindEditors finds the line edits by type and reads this property for the field, so every
        // line edit placed on the form needs it.
        edit->setProperty("field", QLatin1String(field));
    }
    layout->addWidget(description);
    layout->addStretch(1);
}

// Creates the label and remembers it with its field for BindEditors; "PayYear" gives the object
// name "lbPayYear".
QLabel* TfmPayrollProcess::AddValue(QFormLayout& lines, const QString& caption, const char* field)
{
    auto* value = new QLabel(this);
    value->setObjectName(QStringLiteral("lb") + QLatin1String(field));
    value->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lines.addRow(caption, value);
    FValues.emplace_back(value, QLatin1String(field));
    return value;
}

// Needs the binder to live as long as the form uses it, since its address is kept for
// ShowContributions.
void TfmPayrollProcess::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    for (const auto& [label, field] : FValues)
        if (label) {
            // A plain copy of the pointer, because a C++17 lambda cannot capture a structured
            // binding.
            QLabel* shown = label;
            // Dates read day first, as every date of the screens.
            binder.Bind(label, field, { [shown](const QString& text) {
                                           // The first ten characters drop a time that follows the
                                           // date. Text that is no ISO date, such as a month of
                                           // "12", fails to parse and is shown as it came.
                                           const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
                                           shown->setText(date.isValid() ? date.toString(TDisplayFormat::Date()) : text);
                                       },
                                          [shown] { return shown->text(); } });
        }
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        binder.Bind(edit, edit->property("field").toString());
    // The signal covers later records; the direct call after it covers one that is already loaded.
    connect(&binder, &TEntryFormBinder::RecordChanged, this, [this] { ShowContributions(); });
    ShowContributions();
}

// Without a binder, a record or the run's interface the pointer is null and all four boxes are
// cleared.
void TfmPayrollProcess::ShowContributions()
{
    auto* run = FBinder ? dynamic_cast<IBO_Process*>(FBinder->Record().get()) : nullptr;
    FEPF->setChecked(run && run->GetEPF());
    FSOCSO->setChecked(run && run->GetSOCSO());
    // One box stands for two settings: either kind of PCB ticks it.
    FPCB->setChecked(run && (run->GetPCB_Normal() || run->GetPCB_Additional()));
    FEIS->setChecked(run && run->GetEIS());
    for (QCheckBox* box : { FEPF, FSOCSO, FPCB, FEIS })
        box->setEnabled(false);
}
