/*
 * Holds two dialogs: one edits overtime rows in a grid, the other fills one column of the selected
 * rows with a single value. SetOTRecords gives the first its rows and creates the model with its
 * two hooks, one refusing negative minutes and one marking the row as changed. The batch dialog
 * works on the grid it is given and writes through that grid's model, not into the dataset. It
 * asks the model for columns as soon as it is constructed, so the rows must be set before a batch
 * edit is opened.
 */
#include "Cloud.TimeAttendance.Overtime.EF.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Cloud.TimeAttendance.Grid.h"
#include "Lookup.Delegate.h"
#include "Lookup.Edit.h"
#include "Lookup.Catalog.h"
#include "Lookup.Prop.h"
#include "Dialog.Service.h"
#include "Grid.View.h"
#include "ResourceString.h"
#include "UI.Icons.h"

TEF_TimeAttendance_Overtime::TEF_TimeAttendance_Overtime(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("EF_TimeAttendance_Overtime"));
    setWindowTitle(QStringLiteral("Time Attendance Overtime"));
    auto* layout = new QVBoxLayout(this);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvOT"));
    FGrid->SetMultiSelect(true);
    TAEditingSwitch(FGrid);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    auto* batch = new QPushButton(TUIIcons::Icon(QStringLiteral("Edit.EditDoc"), QStringLiteral("Batch Edit")), QStringLiteral("Batch Edit"), this);
    batch->setObjectName(QStringLiteral("btnBatchEdit"));
    buttons->addWidget(batch);
    buttons->addStretch(1);
    FSave = new QPushButton(TUIIcons::Icon(QStringLiteral("Edit.SaveDoc"), QStringLiteral("Save")), QStringLiteral("Save"), this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    // Stays disabled until the written hook reports a first stored change.
    FSave->setEnabled(false);
    buttons->addWidget(FSave);
    layout->addLayout(buttons);
    connect(FSave, &QPushButton::clicked, this, [this] { accept(); });
    connect(batch, &QPushButton::clicked, this, [this] { BatchEdit(); });
    FGrid->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid->Table(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("Batch Edit"), this, [this] { BatchEdit(); });
        // A scroll area reports the menu position in coordinates of its viewport, so the viewport
        // does the mapping; mapping from the table would shift the menu by the size of the
        // headers.
        menu.exec(FGrid->Table()->viewport()->mapToGlobal(at));
    });
    resize(960, 440);
}

namespace {

// The overtime codes' lookup of the "OT Code" column, where the program has it.
TGridColumn OTCodeColumn()
{
    TGridColumn c = TAColumn("PICode", "OT Code", true, false, 90);
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Without a broker or a registered lookup no special editor is set and the column stays
    // editable.
    if (broker && TLookupFactory::IsRegistered(QStringLiteral("Overtime.LP")))
        c.Editor = NewLookupEditorFactory(QStringLiteral("Overtime.LP"), broker);
    return c;
}

} // namespace

// The model works directly on the rows handed in, so an edit is in them at once and nothing here
// takes it back when the dialog is closed without saving.
void TEF_TimeAttendance_Overtime::SetOTRecords(const IMemDataSetPtr& rows)
{
    FOT = rows;
    delete FModel;
    FModel = new TTAGridModel(FOT, this);
    TGridColumn date = TAColumn("TransDate", "Date", true, true, 90);
    date.Footer = TGridFooterKind::Count;
    TGridColumn recNo = TAColumn("RecNo", "RecNo", false);
    recNo.Customisable = false;
    FModel->SetColumns({ date, TAColumn("Employee", "Employee", false), TAColumn("Name", "Name", true, true, 140),
        TAColumn("Remark", "Remark", true, false, 160), TATimeColumn("StartTime", "Start Time"), TATimeColumn("EndTime", "End Time"),
        TAColumn("Duration", "Duration", true, true, 70), TAColumn("Allowable", "Claimable (System)", false),
        TAColumn("AdjAllowable", "Claimable", true, false, 80), TAColumn("BreakTime", "Break Time", true, false, 80),
        OTCodeColumn(), recNo });
    FModel->SetOnWrite([](int, const QString& field, const TVariant& value) {
        // The minutes never go below 0.
        return !((field.compare(u"AdjAllowable", Qt::CaseInsensitive) == 0 || field.compare(u"BreakTime", Qt::CaseInsensitive) == 0)
            && value.AsInteger() < 0);
    });
    FModel->SetOnWritten([this](int sourceRow, const QString&) {
        // Status belongs to the dataset's current record, so the dataset is moved to the written
        // row first. It is set past the model, which keeps this hook from being called again for
        // its own write.
        FOT->SetRecNo(sourceRow);
        FOT->SetValue(QStringLiteral("Status"), 1);
        FOT->Post();
        FIsEdited = true;
        FSave->setEnabled(true);
    });
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
}

void TEF_TimeAttendance_Overtime::BatchEdit()
{
    // Just PICode has a lookup; the other three fields get their input box by field type. The
    // dialog lives on the stack, so its destructor clears the cell colours when this method ends.
    TfmCorvaneBatchEdit dialog(this, FGrid, { QStringLiteral("Remark"), QStringLiteral("AdjAllowable"), QStringLiteral("BreakTime"), QStringLiteral("PICode") },
        { { QStringLiteral("PICode"), QStringLiteral("Overtime.LP") } });
    TDialogs::Current()->ShowDialog(dialog);
}

TfmCorvaneBatchEdit::TfmCorvaneBatchEdit(QWidget* owner, TGridView* grid, const QStringList& fields, const QHash<QString, QString>& lookups)
    : QDialog(owner)
    , FGrid(grid)
    , FFieldNames(fields)
    , FLookups(lookups)
{
    setObjectName(QStringLiteral("fmCorvaneBatchEdit"));
    setWindowTitle(QStringLiteral("Time Attendance Batch Edit"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FFields = new QComboBox(this);
    FFields->setObjectName(QStringLiteral("cbFields"));
    TGridModel* model = FGrid->Model();
    // Items are added in the order of FFieldNames, so an index of the combo box is also an index
    // into that list; ChooseField, Apply and the cell styler rely on it. Each field has to be a
    // column of the grid's model.
    for (const QString& f : FFieldNames)
        FFields->addItem(model->Column(model->ColumnOf(f)).Title());
    form->addRow(QStringLiteral("Fields:"), FFields);
    layout->addLayout(form);
    FPages = new QStackedWidget(this);
    auto* textPage = new QWidget(FPages);
    auto* textRow = new QFormLayout(textPage);
    FText = new QLineEdit(textPage);
    FText->setObjectName(QStringLiteral("edText"));
    FTextLabel = new QLabel(textPage);
    textRow->addRow(FTextLabel, FText);
    auto* numberPage = new QWidget(FPages);
    auto* numberRow = new QFormLayout(numberPage);
    FNumber = new QSpinBox(numberPage);
    FNumber->setObjectName(QStringLiteral("edNumber"));
    // A QSpinBox left at its default range stops at 99, too low for a value such as 120 minutes.
    FNumber->setRange(-999999, 999999);
    FNumberLabel = new QLabel(numberPage);
    numberRow->addRow(FNumberLabel, FNumber);
    auto* lookupPage = new QWidget(FPages);
    auto* lookupRow = new QFormLayout(lookupPage);
    FLookup = new TLookupEdit(lookupPage);
    FLookup->setObjectName(QStringLiteral("edLookUp"));
    FLookupLabel = new QLabel(lookupPage);
    lookupRow->addRow(FLookupLabel, FLookup);
    // The order of the pages is fixed: 0 text, 1 number, 2 lookup. ChooseField selects by these
    // numbers, and NumberPage and LookupPage test for them.
    FPages->addWidget(textPage);
    FPages->addWidget(numberPage);
    FPages->addWidget(lookupPage);
    layout->addWidget(FPages);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Apply(); }); });
    connect(FFields, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseField(i); });
    // The focused column of the grid is offered first when it is one.
    int first = 0;
    const QModelIndex current = FGrid->Table()->currentIndex();
    if (current.isValid()) {
        // A focused column that is not among the offered fields gives -1, and the first field
        // stays chosen.
        const int at = FFieldNames.indexOf(model->Column(current.column()).FieldName);
        if (at >= 0)
            first = int(at);
    }
    FFields->setCurrentIndex(first);
    // Called directly because the combo box signals just a change of index: it is already at 0
    // after its first item, so setting 0 again would leave the page and labels unset. With first
    // at 2 the method simply runs twice with the same result.
    ChooseField(first);
    // The cells the OK writes are painted while the dialog is open.
    FGrid->Model()->SetCellStyler([this](const TGridModel& m, int row, int column, TGridCellStyle& style) {
        // Selection and chosen field are read at each painting, so the colour follows both while
        // the dialog is open.
        const std::vector<int> rows = FGrid->SelectedRows();
        if (m.Column(column).FieldName == FFieldNames.value(FFields->currentIndex()) && std::find(rows.begin(), rows.end(), row) != rows.end())
            style.Background = QColor(83, 150, 58);
    });
}

// The styler given to the grid's model captures this dialog, and the model outlives it; left in
// place, it would be called on a destroyed object at the next painting.
TfmCorvaneBatchEdit::~TfmCorvaneBatchEdit()
{
    // The grid paints as before the dialog opened.
    FGrid->Model()->SetCellStyler({});
}

bool TfmCorvaneBatchEdit::NumberPage() const
{
    return FPages->currentIndex() == 1;
}

bool TfmCorvaneBatchEdit::LookupPage() const
{
    return FPages->currentIndex() == 2;
}

// Picks the input page for the field and prepares it. The labels of all three pages are set, so
// whichever page is shown carries the right title.
void TfmCorvaneBatchEdit::ChooseField(int index)
{
    TGridModel* model = FGrid->Model();
    const int column = model->ColumnOf(FFieldNames.value(index));
    const TFieldType type = model->FieldType(column);
    const bool number = type == TFieldType::Integer || type == TFieldType::SmallInt || type == TFieldType::BigInt;
    const QString lookup = FLookups.value(FFieldNames.value(index));
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // A lookup counts when it is named for the field, a broker exists and the lookup is
    // registered. If one of these is missing, PICode falls back to the text box, unless its field
    // is an integer.
    const bool byLookup = !lookup.isEmpty() && broker && TLookupFactory::IsRegistered(lookup);
    if (byLookup)
        FLookup->SetLookup(TLookupFactory::NewLP(lookup), broker);
    // The number page wins over the lookup: an integer field gets the number box even when a
    // lookup is named for it.
    FPages->setCurrentIndex(number ? 1 : byLookup ? 2 : 0);
    for (QLabel* label : { FTextLabel, FNumberLabel, FLookupLabel })
        label->setText(model->Column(column).Title() + u':');
    // The coloured cells depend on the chosen field, so the grid is asked to repaint.
    FGrid->update();
}

void TfmCorvaneBatchEdit::Apply()
{
    TGridModel* model = FGrid->Model();
    const int column = model->ColumnOf(FFieldNames.value(FFields->currentIndex()));
    // The visible page decides the type of the value: an integer, the lookup's value or the text
    // as typed. It is read once, so all rows get the same value.
    const TVariant value = NumberPage() ? TVariant(FNumber->value()) : LookupPage() ? TVariant(FLookup->Value()) : TVariant(FText->text());
    // SelectedRows() is asked once, before the first row is made current. With rows 2, 4 and 7
    // selected and 30 in the number box, the model gets three separate writes of 30, each with its
    // own row current.
    for (int row : FGrid->SelectedRows()) {
        FGrid->SetCurrentRow(row);
        model->SetValue(row, column, value);
    }
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, FindResString("rc_ChangeSuccessfully"));
}
