/*
 * Sets up the parameter and data forms of four notifications and writes the files of two of them.
 * Most forms only hand captions, columns and switches to their base classes. The CP22A parameter
 * form also picks the report setup by year. The two forms that save share one template, which
 * fills a document from the processor's items, checks it, asks for a folder and writes the file;
 * the form supplies the document and writer types.
 */
#include "Tax.Notification.Forms.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

#include "Contrib.Fill.h"
#include "Export.Save.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.ResStr.Export.h"
#include "Report.Dialogs.h"
#include "Report.Window.h"
#include "Tax.CP22A.LHDN.h"
#include "Tax.CP22B.LHDN.h"

namespace {
// The boxes of the notifications of 2015 on, CP22A's with B11 and B13.
std::vector<TContribColumn> NotificationColumns(bool cp22a)
{
    // The form's boxes by number with what each holds; the deductions as
    // amounts.
    std::vector<TContribColumn> columns { { "Employee", "Employee", false, false } };
    // The third value marks an amount. The numbers have gaps, and each field name repeats its box
    // number, B-5 reading B_5, so caption and field have to be changed together.
    static const TContribColumn boxes[] = { { "B-1\nSalary", "B_1", true }, { "B-2\nLeave pay", "B_2", true },
        { "B-3\nBonus, fees", "B_3", true }, { "B-5\nCompensation", "B_5", true }, { "B-6\nAllowances", "B_6", true },
        { "B-8\nBenefits", "B_8", true }, { "B-9\nAccommodation", "B_9", true }, { "B-10\nServants", "B_10", true } };
    for (const auto& b : boxes)
        columns.push_back(b);
    // Added here so that they stand after B-10 and before the deductions. The list has 12 columns
    // without them (the employee, eight boxes, three deductions) and 14 with them.
    if (cp22a) {
        columns.push_back({ "B-11\nCar, driver", "B_11", true });
        columns.push_back({ "B-13\nShare options", "B_13", true });
    }
    // Visibility is the fourth value and the deduction mark the fifth, so the fourth has to be
    // spelled out here although the boxes above leave it to its default.
    for (const TContribColumn& d : { TContribColumn { "D-2\nPCB", "D_2", true, true, true }, TContribColumn { "D-3\nZakat", "D_3", true, true, true },
             TContribColumn { "D-4\nEPF", "D_4", true, true, true } })
        columns.push_back(d);
    return columns;
}

// The folder the user picks, the document of the processor shown and its
// one file written there, replacing a file of its name; told once. A file
// that would be empty, or that the writer refuses (the employer's number
// blank, no line it could write), is not written, and the clerk reads why.
template <class TDocument, class TWriter>
QString SaveNotification(TDataItems& items, const QString& name)
{
    TDocument doc;
    TaxCessation::FillFromDataItems(doc, items);
    // This check and the next come before the folder is asked for, so the clerk does not choose
    // one for a return that cannot be written.
    if (doc.DetailCount() == 0)
        RaiseResString(rc_NothingToSaveNoRows, { name });
    // Called without a namespace, so that the type of the document's header decides which
    // ExportRefusal is used.
    if (const QString refusal = ExportRefusal(doc.Header()); !refusal.isEmpty())
        throw EUserError(refusal);
    const QString folder = TFolderPicker::Choose(QStringLiteral("Select Directory"), QString());
    // A cancelled choice is no error: the empty path tells the caller that nothing was written.
    if (folder.isEmpty())
        return QString();
    // The file is built in memory first. If no line succeeded, the writer's status is thrown as
    // the message and the folder is left untouched, so an earlier file of the same name survives.
    const TExportFile file = TWriter(doc).Write();
    if (file.SuccessCount <= 0)
        throw EUserError(file.Status);
    const QString path = SaveExportFile(folder, file.FileName, file.Data);
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_FileSavedSuccessfully));
    return path;
}
} // namespace

// ---------------------------------------------------------------- parameters

TPF_Tax_CP21::TPF_Tax_CP21(QWidget* owner)
    : TContribSelectionPF(owner, QStringLiteral("Income Tax CP 21"), QStringLiteral("Resign Year:"), QStringLiteral("Resign Month:"),
          QStringLiteral("PF_Tax_CP21"), QStringLiteral("HRGroup"), false)
{
    auto* note = new QLabel(QStringLiteral("For employee resign to leave Malaysia."), this);
    note->setObjectName(QStringLiteral("lbMsg"));
    // rowCount() gives the first row below those the base class laid out, so the note stands under
    // the selection and spans four columns.
    FLayout->addWidget(note, FLayout->rowCount(), 0, 1, 4);
}

TPF_Tax_CP22::TPF_Tax_CP22(QWidget* owner)
    : TContribSelectionPF(owner, QStringLiteral("Income Tax CP 22"), QStringLiteral("Join Year:"), QStringLiteral("Join Month:"),
          QStringLiteral("PF_Tax_CP22"))
{
}

TPF_Tax_CP22A::TPF_Tax_CP22A(QWidget* owner)
    : TContribSelectionPF(owner, QStringLiteral("Income Tax CP 22A"), QStringLiteral("Resign Year:"), QStringLiteral("Resign Month:"),
          QStringLiteral("PF_Tax_CP22A"))
{
}

// Read from the year on the form at the time of the call: 2014 gives the older setup, 2015 the
// newer. The data form, the processor and the report group have to come from the same layout,
// because the two layouts name their fields differently.
void TPF_Tax_CP22A::OnGetReportSetup(IReportSetupPtr& setup)
{
    // The form is open already: neither setup names one.
    setup = Year()->value() < 2015 ? TReportSetup::New(QString(), QStringLiteral("Tax.CP22A.DF"), QStringLiteral("Tax.CP22A.DP"),
                                         QLatin1String(rg_Tax_CP22A))
                                   : TReportSetup::New(QString(), QStringLiteral("Tax.CP22A.2015.DF"), QStringLiteral("Tax.CP22A.2015.DP"),
                                         QLatin1String(rg_Tax_CP22A_2015));
}

TPF_Tax_CP22B::TPF_Tax_CP22B(QWidget* owner)
    : TContribSelectionPF(owner, QStringLiteral("Income Tax CP 22B"), QStringLiteral("Resign Year:"), QStringLiteral("Resign Month:"),
          QStringLiteral("PF_Tax_CP22B"))
{
}

// ---------------------------------------------------------------- data

TDF_Tax_CP21_2015::TDF_Tax_CP21_2015(QWidget* owner)
    : TContribDF(owner, QStringLiteral("CP21"), NotificationColumns(false), QStringLiteral("Employee"), false)
{
    setObjectName(QStringLiteral("DF_Tax_CP21_2015"));
}

// Each column gives only a caption and a field, the rest keeping their defaults; the column headed
// Employee reads the field Name.
TDF_Tax_CP22::TDF_Tax_CP22(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Income Tax CP 22"),
          { { "Employee", "Name" }, { "Job Title", "JobTitle" }, { "Join Date", "JoinDate" }, { "New IC", "NewIC" } }, QString(), false)
{
    setObjectName(QStringLiteral("DF_Tax_CP22"));
}

// The fields here are named B1 and B2, where NotificationColumns reads B_1 and B_2, so the two
// lists cannot stand in for each other.
TDF_Tax_CP22A::TDF_Tax_CP22A(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Income Tax CP 22A"),
          { { "Employee", "Employee", false, false }, { "B1", "B1", true }, { "B2", "B2", true }, { "B3", "B3", true }, { "B-5", "B5", true },
              { "B6", "B6", true }, { "B8", "B8", true }, { "B9", "B9", true }, { "B10", "B10", true }, { "B11", "B11", true }, { "C3", "C3", true },
              { "C4", "C4", true } },
          QStringLiteral("Employee"), false)
{
    setObjectName(QStringLiteral("DF_Tax_CP22A"));
}

// The last argument of the base class is true in just those forms of this group that override
// SaveToFile, this one and CP22B; the others pass false.
TDF_Tax_CP22A_2015::TDF_Tax_CP22A_2015(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Income Tax CP 22A"), NotificationColumns(true), QStringLiteral("Employee"), true)
{
    SetEmployerNumbers({ QStringLiteral("Tax_EmployerNo") });
    setObjectName(QStringLiteral("DF_Tax_CP22A_2015"));
}

// The document and the writer have to be of the same notification. The window's title serves as
// the name in the message given when there are no rows.
QString TDF_Tax_CP22A_2015::SaveTo()
{
    return SaveNotification<CP22A::TCP22A, CP22A::TExport_LHDN>(ItemsToSave(), TReportWindow::TitleOf(this));
}

// Shares its columns with CP21, without B-11 and B-13.
TDF_Tax_CP22B::TDF_Tax_CP22B(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Income Tax CP 22B"), NotificationColumns(false), QStringLiteral("Employee"), true)
{
    SetEmployerNumbers({ QStringLiteral("Tax_EmployerNo") });
    setObjectName(QStringLiteral("DF_Tax_CP22B"));
}

// Follows the same steps as CP22A with its own document and writer, so a change to
// SaveNotification affects both files.
QString TDF_Tax_CP22B::SaveTo()
{
    return SaveNotification<CP22B::TCP22B, CP22B::TExport_LHDN>(ItemsToSave(), TReportWindow::TitleOf(this));
}
