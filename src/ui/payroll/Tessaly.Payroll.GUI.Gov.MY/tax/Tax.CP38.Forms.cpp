/*
 * Shows CP38 rows in a grid and adds up to twelve months of them for one employee in one go. The
 * base page builds the grid and its columns and keeps a pointer to the form set it is given; the
 * pending page adds a button that opens the batch dialog over that form set. The dialog holds one
 * row per month in a memory dataset: header inputs rewrite a column in every row, the grid edits
 * single rows, and the ticks choose what is used. Generate copies ticked rows into the form set's
 * document. The dialog's methods share the dataset's one cursor, so each positions it before use.
 */
#include "Tax.CP38.Forms.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Delegate.h"
#include "Lookup.Edit.h"
#include "Lookup.TableField.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Trans.h"
#include "ResourceString.h"
#include "Write.Form.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {
TGridColumn CP38Column(const char* field, const char* caption, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Visible = visible;
    return c;
}

// The code fields the lookups and the code tables' further columns go
// with, and the lookups they are picked from.
struct TCP38Code {
    // Spelled exactly as the column's FieldName in FormSetColumns, because the comparison there is
    // case-sensitive; another spelling would leave the column without its lookup.
    const char* Field;
    const char* Table;
    const char* Lookup;
};
// An entry's position here is also its position in FLookups, which the page's constructor fills in
// this order.
constexpr TCP38Code kCP38Codes[] = { { "EMPLOYEE", "Employee", "Employee.Active.LP" }, { "PROJECT", "Project", "Project.LP" },
    { "JOB", "Job", "Job.LP" }, { "TASK", "Task", "Task.LP" } };

// The date of the day in the month, the day brought back to the month's
// last where the month is shorter.
TDateTime CP38Day(int year, int month, int day)
{
    // Day 31 gives 30 April, 28 February in 2023 and 29 February in 2024. Only the upper end is
    // brought in, so callers must pass a day of 1 or more, as the day box's range does.
    return TDateTime::EncodeDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
}
} // namespace

// ---------------------------------------------------------------- pages

TCP38_Payroll_Base_fm::TCP38_Payroll_Base_fm(const QString& objectName, QWidget* owner)
    : QWidget(owner)
{
    // The drag-and-drop actions name the page after its class and the grid.
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("CP38"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    gv = new TGridView(this);
    gv->setObjectName(QStringLiteral("gv"));
    gv->setWindowTitle(QStringLiteral("CP38"));
    gv->SetColumnsFitWidth(true);
    layout->addWidget(gv);
    FDropTarget = new TDragDropTarget(this, gv);
    // One entry per code, null where the lookup is not registered: leaving the null out would
    // shift the later lookups onto the wrong columns. Without a broker the list stays empty and no
    // column is given a lookup.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        for (const TCP38Code& code : kCP38Codes)
            FLookups.push_back(TLookupFactory::IsRegistered(QLatin1String(code.Lookup)) ? NewLookupEditorFactory(QLatin1String(code.Lookup), broker) : nullptr);
}

// Makes a new list at each call, but every list shares the editor factories the constructor made.
TGridColumns TCP38_Payroll_Base_fm::FormSetColumns()
{
    TGridColumns cs { CP38Column("EntryDate", "Entry Date", false), CP38Column("TransDate", "Trans Date"), CP38Column("PostDate", "Post Date"),
        CP38Column("EMPLOYEE", "Employee"), CP38Column("PROJECT", "Project", false), CP38Column("JOB", "Job", false),
        CP38Column("TASK", "Task", false), CP38Column("DESCRIPTION", "Description"), CP38Column("Ref1", "Ref 1"), CP38Column("Ref2", "Ref 2"),
        CP38Column("AMOUNT", "Amount"), CP38Column("UpdateStatus", "Update Status", false) };
    // These settings go by position: 3 is EMPLOYEE, 10 AMOUNT and 11 UpdateStatus. A column
    // inserted before them means renumbering.
    cs[3].Footer = TGridFooterKind::Count;
    // The amount as its field's payroll value format shows it, as the
    // sheet's other amounts (nothing shown as "-").
    cs[10].NullAsZero = true;
    cs[10].Footer = TGridFooterKind::Sum;
    cs[11].Customisable = false;
    // Finds the column by field name, so the order of the columns does not matter here.
    // FLookups[1], for instance, goes to PROJECT; a null entry leaves its column as it is, and an
    // empty list skips the loop.
    for (size_t i = 0; i < FLookups.size(); ++i)
        if (FLookups[i])
            for (TGridColumn& c : cs)
                if (c.FieldName == QLatin1String(kCP38Codes[i].Field))
                    c.Editor = FLookups[i];
    return cs;
}

void TCP38_Payroll_Base_fm::SetGridFormSet(TGridFormSet& set)
{
    // Only the address is kept, so the form set must live as long as the page uses it. Until this
    // call Set() answers null.
    FSet = &set;
    // The code tables' further fields beside each code, for the user to show.
    for (const TCP38Code& code : kCP38Codes)
        if (const ICreateColumnsPtr creator = TCreateColumns_TableField_Factory_Catalog::New(QLatin1String(code.Table), QLatin1String(code.Field)))
            creator->Apply(*gv);
}

TCP38_Payroll_MY_fm::TCP38_Payroll_MY_fm(QWidget* owner)
    : TCP38_Payroll_Base_fm(QStringLiteral("CP38_Payroll_MY_fm"), owner)
{
}

TCP38_Payroll_Pending_MY_fm::TCP38_Payroll_Pending_MY_fm(QWidget* owner)
    : TCP38_Payroll_Base_fm(QStringLiteral("CP38_Payroll_Pending_MY_fm"), owner)
{
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 4);
    btnGenerate = new QPushButton(QStringLiteral("Generate..."), this);
    btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    buttons->addWidget(btnGenerate);
    buttons->addStretch();
    // The cast holds because the base constructor has already given the page a QVBoxLayout with
    // the grid in it; index 0 puts the buttons above that grid.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, buttons);
    connect(btnGenerate, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Generate(); }); });
}

// Does nothing while the page has no form set or the form set no document. The dialog lives on the
// stack and refers to the form set directly, so it must not stay open past this call.
void TCP38_Payroll_Pending_MY_fm::Generate()
{
    if (!Set() || !Set()->BO())
        return;
    TCP38_Batch_MY_fm batch(*Set(), this);
    TDialogs::Current()->ShowDialog(batch);
}

// ---------------------------------------------------------------- batch

TCP38_Batch_MY_fm::TCP38_Batch_MY_fm(TGridFormSet& target, QWidget* owner)
    : QDialog(owner)
    , FTarget(target)
{
    setObjectName(QStringLiteral("CP38_Batch_MY_fm"));
    setWindowTitle(QStringLiteral("CP38"));
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QFormLayout;
    edEmployee = new TLookupEdit(this);
    edEmployee->setObjectName(QStringLiteral("edEmployee"));
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker(); broker && TLookupFactory::IsRegistered(QStringLiteral("Employee.Active.LP")))
        edEmployee->SetLookup(TLookupFactory::NewLP(QStringLiteral("Employee.Active.LP")), broker);
    header->addRow(QStringLiteral("Employee"), edEmployee);
    edTransYear = new QSpinBox(this);
    edTransYear->setObjectName(QStringLiteral("edTransYear"));
    edTransYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    edTransYear->setValue(TAppSession::WorkingDate().Year());
    header->addRow(QStringLiteral("Trans Year"), edTransYear);
    edTransDay = new QSpinBox(this);
    edTransDay->setObjectName(QStringLiteral("edTransDay"));
    // The minimum of 1 lifts the box's initial 0 to 1, the day on which the twelve rows start.
    edTransDay->setRange(1, 31);
    header->addRow(QStringLiteral("Trans Day"), edTransDay);
    edTransAmount = new QLineEdit(this);
    edTransAmount->setObjectName(QStringLiteral("edTransAmount"));
    // Allows up to 12 digits and 2 decimals. An empty text, "12." and ".5" match as well, so the
    // handler of this box cannot count on a complete number.
    edTransAmount->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}(\\.\\d{0,2})?")), edTransAmount));
    edTransAmount->setPlaceholderText(QStringLiteral("0.00"));
    header->addRow(QStringLiteral("Trans Amount"), edTransAmount);
    edDescription = new QLineEdit(this);
    edDescription->setObjectName(QStringLiteral("edDescription"));
    header->addRow(QStringLiteral("Description"), edDescription);
    edRef1 = new QLineEdit(this);
    edRef1->setObjectName(QStringLiteral("edRef1"));
    header->addRow(QStringLiteral("Ref1"), edRef1);
    edRef2 = new QLineEdit(this);
    edRef2->setObjectName(QStringLiteral("edRef2"));
    header->addRow(QStringLiteral("Ref2"), edRef2);
    for (QWidget* w : std::initializer_list<QWidget*> { edTransYear, edTransDay, edTransAmount, edDescription, edRef1, edRef2 })
        w->setMaximumWidth(320);
    layout->addLayout(header);

    // A working copy in memory: edits in the dialog stay here until Generate copies the ticked
    // rows, so Cancel leaves the page's document as it was.
    FRows = TMemDataSet::New(QStringLiteral("Months"));
    FRows->AddField(NewFieldDef(QStringLiteral("Ticked"), TFieldType::Boolean));
    FRows->AddField(NewFieldDef(QStringLiteral("Mth"), TFieldType::Integer));
    FRows->AddField(NewFieldDef(QStringLiteral("Month"), TFieldType::String, 20));
    FRows->AddField(NewFieldDef(QStringLiteral("PostDate"), TFieldType::Date));
    FRows->AddField(NewFieldDef(QStringLiteral("Description"), TFieldType::String, 200));
    FRows->AddField(NewFieldDef(QStringLiteral("Ref1"), TFieldType::String, 30));
    FRows->AddField(NewFieldDef(QStringLiteral("Ref2"), TFieldType::String, 30));
    FRows->AddField(NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 0, 4));
    const QLocale locale;
    for (int month = 1; month <= 12; ++month) {
        FRows->Append();
        FRows->SetValue(QStringLiteral("Ticked"), true);
        FRows->SetValue(QStringLiteral("Mth"), month);
        FRows->SetValue(QStringLiteral("Month"), locale.standaloneMonthName(month, QLocale::LongFormat));
        // The year is read from the box and not from the working date, because the box has already
        // brought it into the range of pay years.
        FRows->SetValue(QStringLiteral("PostDate"), TDateTime::EncodeDate(edTransYear->value(), month, 1));
        FRows->SetValue(QStringLiteral("Description"), QString());
        FRows->SetValue(QStringLiteral("Ref1"), QString());
        FRows->SetValue(QStringLiteral("Ref2"), QString());
        FRows->SetValue(QStringLiteral("Amount"), Currency());
        FRows->Post();
    }
    FModel = new TDataSetGridModel(FRows, this);
    TGridColumns cs { CP38Column("Ticked", " "), CP38Column("Mth", "Mth", false), CP38Column("Month", "Month"), CP38Column("PostDate", "Post Date"),
        CP38Column("Description", "Description"), CP38Column("Ref1", "Ref1"), CP38Column("Ref2", "Ref2"), CP38Column("Amount", "Amount") };
    // Positions in the list above: 0 Ticked, 2 Month, 3 PostDate, 5 and 6 the references, 7
    // Amount. They must move with the list.
    cs[0].EditorName = kGridEditor_Check;
    cs[0].Width = 28;
    cs[2].ReadOnly = true;
    cs[2].Width = 100;
    cs[3].Width = 100;
    cs[5].Width = 90;
    cs[6].Width = 90;
    cs[7].Width = 100;
    cs[7].DisplayFormat = TDisplayFormat::Amount();
    cs[7].Footer = TGridFooterKind::Sum;
    FModel->SetColumns(cs);
    gv = new TGridView(this);
    gv->setObjectName(QStringLiteral("gv"));
    gv->SetColumnsFitWidth(true);
    gv->SetMultiSelect(true);
    gv->SetModel(FModel);
    layout->addWidget(gv, 1);

    FMenu = new QMenu(this);
    FMenu->addAction(QStringLiteral("Mark Highlighted"), this, [this] { MarkHighlighted(true); });
    FMenu->addAction(QStringLiteral("Clear Highlighted"), this, [this] { MarkHighlighted(false); });
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("Mark All"), this, [this] { MarkAll(true); });
    FMenu->addAction(QStringLiteral("Clear All"), this, [this] { MarkAll(false); });
    gv->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The table is a scroll area, whose signal gives the point in viewport coordinates; mapping it
    // from the table itself would shift the menu by the size of the headers.
    connect(gv->Table(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { FMenu->popup(gv->Table()->viewport()->mapToGlobal(at)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnGenerate = new QPushButton(QStringLiteral("Generate"), this);
    btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    btnGenerate->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnGenerate);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // Connected only now because the handlers need the rows and the model; the starting values set
    // above therefore rewrite nothing.
    connect(edTransYear, &QSpinBox::valueChanged, this, [this](int year) { ApplyYear(year); });
    connect(edTransDay, &QSpinBox::valueChanged, this, [this](int day) { ApplyDay(day); });
    // textEdited answers to typing only, not to a text set by code. A text that does not parse
    // puts a default Currency in the rows instead of leaving the last good amount there.
    connect(edTransAmount, &QLineEdit::textEdited, this, [this](const QString& text) {
        Currency amount;
        if (!Currency::TryParse(text, amount))
            amount = Currency();
        Rewrite([amount](const IMemDataSetPtr& rows) { rows->SetValue(QStringLiteral("Amount"), amount); });
    });
    // The field name is captured by value, since the pair lasts for this loop only and the slot as
    // long as the connection. The inner lambda may use references because Rewrite runs it before
    // returning.
    for (const auto& [edit, field] : { std::pair { edDescription, "Description" }, std::pair { edRef1, "Ref1" }, std::pair { edRef2, "Ref2" } })
        connect(edit, &QLineEdit::textEdited, this, [this, field = QLatin1String(field)](const QString& text) {
            Rewrite([&](const IMemDataSetPtr& rows) { rows->SetValue(field, text); });
        });
    // The button follows the ticks through both signals, whether the model reports a changed cell
    // or a full reset.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this] { UpdateGenerate(); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { UpdateGenerate(); });
    connect(btnGenerate, &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            // -1, when the page did not go into Edit, keeps the dialog open. 0 closes it like a
            // success, as rows left on the page are put right there. An exception, as for a blank
            // employee, never reaches accept().
            if (Generate() >= 0)
                accept();
        });
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    edEmployee->setFocus();
    UpdateGenerate();
}

TCP38_Batch_MY_fm::~TCP38_Batch_MY_fm()
{
    // The grid lets go of the model while both still exist: they are children of the dialog,
    // deleted by the base class after this body and after FRows has been released.
    gv->SetModel(nullptr);
}

// The callback finds the dataset on a row already in Edit and should only set values, as moving
// and posting are done here. Values typed by hand in the same column are overwritten. The model is
// refreshed once at the end, not once per row.
void TCP38_Batch_MY_fm::Rewrite(const std::function<void(const IMemDataSetPtr& rows)>& change)
{
    for (FRows->First(); !FRows->Eof(); FRows->Next()) {
        FRows->Edit();
        change(FRows);
        FRows->Post();
    }
    FModel->Refresh();
}

// Month and day come from the row's own PostDate, so a date changed by hand keeps them. 29
// February 2024 moved to 2025 becomes 28 February.
void TCP38_Batch_MY_fm::ApplyYear(int year)
{
    Rewrite([year](const IMemDataSetPtr& rows) {
        const QDate was = rows->FieldByName(QStringLiteral("PostDate"))->AsDateTime().ToDate();
        rows->SetValue(QStringLiteral("PostDate"), CP38Day(year, was.month(), was.day()));
    });
}

// Year and month come from each row's date. Day 31 in 2025 gives 31 January, 28 February, 31
// March, 30 April and so on; day 15 chosen afterwards puts every row on the 15th, as shortening a
// day never changes the month.
void TCP38_Batch_MY_fm::ApplyDay(int day)
{
    Rewrite([day](const IMemDataSetPtr& rows) {
        const QDate was = rows->FieldByName(QStringLiteral("PostDate"))->AsDateTime().ToDate();
        rows->SetValue(QStringLiteral("PostDate"), CP38Day(was.year(), was.month(), day));
    });
}

void TCP38_Batch_MY_fm::MarkHighlighted(bool ticked)
{
    // The row numbers are taken before the refresh and selected again after it, so the same months
    // stay highlighted and can be marked or cleared again.
    const std::vector<int> selected = gv->SelectedSourceRows();
    for (const int row : selected) {
        FRows->SetRecNo(row);
        FRows->Edit();
        FRows->SetValue(QStringLiteral("Ticked"), ticked);
        FRows->Post();
    }
    FModel->Refresh();
    gv->SelectRows(selected);
    UpdateGenerate();
}

// Works by highlighting every row and then marking the highlighted ones, so the user's earlier
// selection is replaced and all rows stay highlighted.
void TCP38_Batch_MY_fm::MarkAll(bool ticked)
{
    std::vector<int> all;
    for (int row = 0; row < FModel->RowCount(); ++row)
        all.push_back(row);
    gv->SelectRows(all);
    MarkHighlighted(ticked);
}

// Walks from the first row and stops after the first ticked one, which moves the shared cursor;
// code that calls this must not rely on the current row afterwards.
void TCP38_Batch_MY_fm::UpdateGenerate()
{
    bool any = false;
    for (FRows->First(); !FRows->Eof() && !any; FRows->Next())
        any = FRows->FieldByName(QStringLiteral("Ticked"))->AsBoolean();
    btnGenerate->setEnabled(any);
}

int TCP38_Batch_MY_fm::Generate()
{
    // Where the lookup has no value, the text standing in its combo box is taken as the code. A
    // blank result is refused before the page is touched.
    QString employee = edEmployee->Value().trimmed();
    if (employee.isEmpty() && edEmployee->Combo())
        employee = edEmployee->Combo()->currentText().trimmed();
    if (employee.isEmpty())
        RaiseResString(rc_FieldCannotBeBlank, { QStringLiteral("Employee") });
    // A page already being edited is used as it stands, so the changes waiting there are saved
    // together with the batch.
    if (FTarget.Mode() == TFormSetMode::Browse && !FTarget.Execute(TEntryFormSet::Edit))
        return -1;
    const IBOPtr bo = FTarget.BO();
    // Two views of one document: the cursor opens and posts the row, and the business object
    // writes the fields of the row the cursor is on.
    const auto cursor = IntfCast<IDataStoreController>(bo);
    int added = 0;
    try {
        // Goes month by month and stops at the first refusal. With all twelve ticked and June
        // refused, January to May are on the page, July to December are not tried, and the answer
        // is 0 although added is 5.
        for (FRows->First(); !FRows->Eof(); FRows->Next()) {
            if (!FRows->FieldByName(QStringLiteral("Ticked"))->AsBoolean())
                continue;
            const TDateTime post = FRows->FieldByName(QStringLiteral("PostDate"))->AsDateTime();
            cursor->Append();
            bo->SetFieldValue(QStringLiteral("TransDate"), post);
            bo->SetFieldValue(QStringLiteral("PostDate"), post);
            bo->SetFieldValue(QStringLiteral("Employee"), employee);
            for (const char* field : { "Description", "Ref1", "Ref2" })
                bo->SetFieldValue(QLatin1String(field), FRows->FieldByName(QLatin1String(field))->AsString());
            bo->SetFieldValue(QStringLiteral("Amount"), FRows->FieldByName(QStringLiteral("Amount"))->AsCurrency());
            cursor->Post();
            ++added;
        }
    } catch (const std::exception& e) {
        // The row the document refused goes; the rows before it stay on the
        // page, unsaved, for the user to put right there.
        if (cursor->IsInserting())
            cursor->Cancel();
        FTarget.Model()->Refresh();
        TDialogs::ShowException(e);
        return 0;
    }
    FTarget.Model()->Refresh();
    // The button is disabled without a tick, so this serves a direct call. Returning here avoids
    // saving the page for nothing.
    if (added == 0)
        return 0;
    // One apply for the whole batch: a refusal (told by the page) keeps
    // every row on the page, in Edit, and none in the company.
    if (!FTarget.Execute(TEntryFormSet::Save))
        return 0;
    // Reached only after the save succeeded, so the number told and returned counts stored rows.
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_TransactionsGeneratedSuccessfully, { added }));
    return added;
}
