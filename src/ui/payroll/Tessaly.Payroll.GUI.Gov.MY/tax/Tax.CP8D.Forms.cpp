/*
 * Takes a CP 8D return from the year asked to the files written. The year chooses a report setup,
 * and the data form of that layout lists the employees in columns built from a table of boxes.
 * Saving there fills the layout's document from the rows shown and opens the save form on it. The
 * save form checks the header, asks the year's writer which employees lack something, and lets the
 * clerk leave those out before the files are written. It holds only a bare pointer to the
 * document, which must therefore outlive the save.
 */
#include "Tax.CP8D.Forms.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <map>

#include "App.Session.h"
#include "Contrib.Fill.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "HR.Setup.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.Tax.Return.Columns.h"
#include "Report.FormSet.Screens.h"
#include "Payroll.Trans.Setup.h"
#include "Tax.CP8D.LHDN.h"

TPF_Tax_CP8D::TPF_Tax_CP8D(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax CP 8D"))
{
    setObjectName(QStringLiteral("PF_Tax_CP8D"));
}

// The limits are tested in rising order, each relying on the ones before it having failed, so a
// new layout has to go in at its place by year. 2014 fails the first test and takes the 2013
// setup, 2019 has a setup of its own, and 2022 or any later year falls through to the last.
// Whatever the caller held in setup is replaced.
void TPF_Tax_CP8D::OnGetReportSetup(IReportSetupPtr& setup)
{
    const int year = Year()->value();
    setup = year <= 2012 ? TSetup_Payroll::NewReport_Tax_CP8D()
        : year <= 2015   ? TSetup_Payroll::NewReport_Tax_CP8D_2013()
        : year <= 2018   ? TSetup_Payroll::NewReport_Tax_CP8D_2016()
        : year == 2019   ? TSetup_Payroll::NewReport_Tax_CP8D_2019()
        : year <= 2021   ? TSetup_Payroll::NewReport_Tax_CP8D_2020()
                         : TSetup_Payroll::NewReport_Tax_CP8D_2022();
}

template <class TDocument>
void TCP8DDataForm<TDocument>::CP8DFill(TDocument& doc, TDataItems& items, const std::vector<int>& rows)
{
    CP8D::FillFromDataItems(doc, items, rows);
}

// The body of CP8DFill stands in this source and not in the header, so other sources can link only
// against the layouts instantiated here. A further document type needs its own line.
template class TCP8DDataForm<CP8D::TCP8D_2015>;
template class TCP8DDataForm<CP8D::TCP8D_2016>;
template class TCP8DDataForm<CP8D::TCP8D_2022>;

namespace {
// The form's boxes of a layout as the print heads them: each box's letter
// over what it holds; the deductions as amounts.
std::vector<TContribColumn> CP8DColumns(int layout)
{
    // constData() below hands out bare pointers into these byte arrays. They are static so that
    // the text outlives the call; a local array would leave those pointers dangling. A std::map
    // keeps references to its values valid when another layout is added.
    static std::map<int, std::vector<QByteArray>> captions;
    std::vector<QByteArray>& held = captions[layout];
    std::vector<TContribColumn> columns { { "Employee", "Employee", false, false } };
    const TTaxReturnColumns& boxes = TTaxReturnLayouts::CP8D(layout);
    // Filled on the first call for a layout and reused afterwards, one entry per box in the order
    // of the boxes, because the loop below reads both by the same index. A box without a letter
    // gets its caption alone, with no empty first line.
    if (held.empty())
        for (const TTaxReturnColumn& c : boxes)
            held.push_back(c.Box ? QByteArray(c.Box) + '\n' + c.Caption : QByteArray(c.Caption));
    // The values are matched to the members of TContribColumn by position, so their order matters.
    // Box 0 becomes column 1, behind the employee column.
    for (size_t i = 0; i < boxes.size(); ++i)
        columns.push_back({ held[i].constData(), boxes[i].Field, boxes[i].Kind == TTaxReturnColumn::TKind::Money, boxes[i].Visible, boxes[i].Deduction,
            boxes[i].Pattern, boxes[i].CaptionByYear });
    return columns;
}
} // namespace

// The layout number has to agree with the document type in the base class: the columns shown and
// the document filled are chosen separately, here 2015 and TCP8D_2015.
TDF_Tax_CP8D::TDF_Tax_CP8D(QWidget* owner)
    : TCP8DDataForm(owner, CP8DColumns(2015))
{
    setObjectName(QStringLiteral("DF_Tax_CP8D"));
}

TDF_Tax_CP8D_2016::TDF_Tax_CP8D_2016(QWidget* owner)
    : TCP8DDataForm(owner, CP8DColumns(2016))
{
    setObjectName(QStringLiteral("DF_Tax_CP8D_2016"));
}

TDF_Tax_CP8D_2022::TDF_Tax_CP8D_2022(QWidget* owner)
    : TCP8DDataForm(owner, CP8DColumns(2022))
{
    setObjectName(QStringLiteral("DF_Tax_CP8D_2022"));
}

TWF_Tax_CP8D::TWF_Tax_CP8D(QWidget* owner)
    : TContribWriteForm(owner, QStringLiteral("CP 8D"))
{
    setObjectName(QStringLiteral("WF_Tax_CP8D"));
    auto* v = new QVBoxLayout(this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    v->addWidget(FolderRow(save));
    // The list that Save returns is dropped here; a caller that wants it calls Save directly.
    OnClick(save, [this] { Save(); });
    resize(640, 110);
}

void TWF_Tax_CP8D::SetElement(const IInterfacePtr& element)
{
    // Only the address of the document reaches SetCP8D, so the element has to stay alive for as
    // long as the form may save.
    VisitElement<CP8D::TCP8D>(element, [this](CP8D::TCP8D& doc) { SetCP8D(doc); });
}

// Keeps its own copy of the list, and row r of the table is entry r of that copy. OpenEmployee
// relies on this, so sorting the table would open the wrong employee.
TCP8DMissingDialog::TCP8DMissingDialog(const std::vector<CP8D::TCP8DMissing>& missing, QWidget* parent)
    : QDialog(parent)
    , FMissing(missing)
{
    setObjectName(QStringLiteral("dlgCP8DMissing"));
    setWindowTitle(QStringLiteral("CP 8D: Employees to Complete"));
    auto* v = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("These employees' records lack what the CP 8D files need, so nothing has been written yet. "
                                           "Fill in each field listed on the employee's record (Maintain Employee), then press Preview "
                                           "again and save; or leave these employees out of this return."),
        this);
    text->setObjectName(QStringLiteral("lbMissing"));
    text->setWordWrap(true);
    v->addWidget(text);
    FList = new QTableWidget(int(missing.size()), 3, this);
    FList->setObjectName(QStringLiteral("gvMissing"));
    FList->setHorizontalHeaderLabels({ QStringLiteral("Code"), QStringLiteral("Employee"), QStringLiteral("To fill in") });
    // With editing off, a double click is free to open the employee's record.
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setWordWrap(true);
    FList->verticalHeader()->setVisible(false);
    for (int r = 0; r < int(missing.size()); ++r) {
        FList->setItem(r, 0, new QTableWidgetItem(missing[size_t(r)].Code));
        FList->setItem(r, 1, new QTableWidgetItem(missing[size_t(r)].Name));
        FList->setItem(r, 2, new QTableWidgetItem(missing[size_t(r)].Fields.join(QStringLiteral("; "))));
    }
    FList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    FList->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    FList->resizeRowsToContents();
    // Makes the first row current, so that the open button has an employee without a click in the
    // list.
    if (!missing.empty())
        FList->selectRow(0);
    v->addWidget(FList, 1);
    auto* buttons = new QHBoxLayout();
    auto* open = new QPushButton(QStringLiteral("Open Employee"), this);
    open->setObjectName(QStringLiteral("btnOpenEmployee"));
    auto* leave = new QPushButton(QStringLiteral("Leave Them Out and Save"), this);
    leave->setObjectName(QStringLiteral("btnLeaveOut"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setDefault(true);
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(leave);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // OpenEmployee throws when there is no row or no company, and Qt does not support exceptions
    // leaving a slot, so both ways of opening go through Guard.
    connect(open, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { OpenEmployee(); }); });
    connect(FList, &QTableWidget::cellDoubleClicked, this, [this] { TDialogs::Guard([this] { OpenEmployee(); }); });
    // Accepting means leaving the listed employees out. Rejecting covers both Cancel and an opened
    // record, which Save tells apart by OpenedEmployee.
    connect(leave, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 360);
}

// The checks throw before anything has changed, so the list stays open after a failure. The form
// set is held by a unique_ptr until it is released to Show, so an exception while the entry is
// opened or searched does not leak it.
QWidget* TCP8DMissingDialog::OpenEmployee()
{
    const int row = FList->currentRow();
    if (row < 0 || row >= int(FMissing.size()))
        throw EUserError(LoadResString(rc_PleaseSelectEmployee));
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    auto set = std::make_unique<TClassicFormSet>(TSetup_HR::NewEmployee(), broker);
    set->OpenEntry(FMissing[size_t(row)].Code);
    // The page that holds the field to fill, and the field focused.
    if (QWidget* form = set->EntryForm())
        if (auto* editor = form->findChild<QWidget*>(QStringLiteral("ed") + FMissing[size_t(row)].FirstField)) {
            // Climbs from the editor to the form and turns each stack on the way to the page that
            // holds the editor, so nested pages all open. A QTabWidget keeps its pages in an inner
            // QStackedWidget; there the page is set through the tab widget, so that the tab bar
            // follows.
            for (QWidget* page = editor; page && page != form; page = page->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
                    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                        tabs->setCurrentWidget(page);
                    else
                        stack->setCurrentWidget(page);
                }
            editor->setFocus();
        }
    QWidget* shown = TAppDocuments::Show(QString::fromUtf16(ar_Maintain_Employee), set.release());
    FOpened = true;
    reject();
    return shown;
}

// Returns an empty list when the clerk gives up at the dialog; a refusal is thrown and leaves the
// form open.
QStringList TWF_Tax_CP8D::Save()
{
    if (!FFormat)
        throw EUserError(QStringLiteral("CP 8D was given no document"));
    const CP8D::TCP8D* doc = FFormat;
    // Told before the clerk is asked about his employees: the writer would
    // refuse the return after it.
    if (const QString refusal = CP8D::ExportRefusal(doc->GetHeader()); !refusal.isEmpty())
        throw EUserError(refusal);
    const int year = doc->GetHeader().Year;
    std::unique_ptr<CP8D::TExport_CP8D> writer = CP8D::TExport_CP8D_Factory::New(year);
    writer->SetCP8D(*doc);
    // What the files need is asked before anything is written: the tax
    // office takes the M and P files as one return.
    std::unique_ptr<CP8D::TCP8D> kept;
    if (const std::vector<CP8D::TCP8DMissing> missing = writer->Missing(); !missing.empty()) {
        TCP8DMissingDialog dialog(missing, this);
        if (!TDialogs::Current()->ShowDialog(dialog)) {
            // After a plain Cancel this form stays open for another try.
            if (dialog.OpenedEmployee())
                reject();
            return {};
        }
        // A set counts an employee listed twice only once, which the comparison with the detail
        // count needs. With three employees, indexes 0 and 2 leave one to write; 0, 1 and 2 leave
        // none, and the save stops.
        std::set<int> out;
        for (const auto& m : missing)
            out.insert(m.Index);
        if (int(out.size()) == doc->GetDetailCount())
            throw EUserError(QStringLiteral("No employee of this return has what the CP 8D files need: nothing was written."));
        // The caller's document is left whole; the reduced one is owned by kept until the function
        // ends, since the writer still works from it in Execute.
        kept = doc->Without(out);
        doc = kept.get();
        // The first writer was given the full document, so a new one takes the reduced return.
        writer = CP8D::TExport_CP8D_Factory::New(year);
        writer->SetCP8D(*doc);
    }
    // Saving leaves the form open: the clerk may save again elsewhere.
    return RunFiles(LoadResString(rc_CreateTextFile), [&](TFileRun& run) { run.SaveSet(writer->Execute()); });
}
