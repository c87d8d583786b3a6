/*
 * Lets the user tick holidays from a list, by hand or all at once by choosing a state. Each grid
 * shows a data set in memory built from the vectors passed in, while the holidays themselves stay
 * in FItems and the ticks in FTicked, as positions in FItems. A tick in the grid reaches FTicked
 * through the model's dataChanged signal; choosing a state replaces all ticks and writes both
 * sides itself. SelectedHolidays reads FTicked, so the two must agree whenever control returns to
 * the user.
 */
#include "Holiday.Picker.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"

namespace {
IMemDataSetPtr HolidayPickerStates()
{
    auto rows = TMemDataSet::New(QStringLiteral("States"));
    rows->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 10));
    rows->AddField(NewFieldDef(QStringLiteral("State"), TFieldType::String, 60));
    return rows;
}

// Index is the link back to FItems: grid rows may stand in another order than the vector, so a row
// number must not be used in its place. States and Index are hidden columns that the code reads.
IMemDataSetPtr HolidayPickerRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("Holidays"));
    rows->AddField(NewFieldDef(QStringLiteral("Chosen"), TFieldType::Boolean));
    rows->AddField(NewFieldDef(QStringLiteral("Date"), TFieldType::Date));
    rows->AddField(NewFieldDef(QStringLiteral("Description"), TFieldType::String, 200));
    rows->AddField(NewFieldDef(QStringLiteral("States"), TFieldType::String, 400));
    rows->AddField(NewFieldDef(QStringLiteral("Index"), TFieldType::Integer));
    return rows;
}
} // namespace

TfmHoliday::TfmHoliday(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmHoliday"));
    setWindowTitle(QStringLiteral("Holiday"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(this);
    FStates = new TGridView(split);
    FStates->setObjectName(QStringLiteral("gvState"));
    FStates->SetColumnsFitWidth(true);
    FHolidays = new TGridView(split);
    FHolidays->setObjectName(QStringLiteral("gvHoliday"));
    split->addWidget(FStates);
    split->addWidget(FHolidays);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 5);
    layout->addWidget(split, 1);
    auto* bottom = new QHBoxLayout;
    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lbChosen"));
    bottom->addWidget(FCount);
    bottom->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    resize(760, 480);
    setMinimumSize(640, 400);
    // Empty lists give both grids a model from the start. StateChosen, SetTicked and TickChanged
    // use the holiday model without testing it for null.
    SetStates({});
    SetHolidays({});
}

// The models have no parent and are owned here. The grids are destroyed later, as child widgets,
// so they are detached first.
TfmHoliday::~TfmHoliday()
{
    FStates->SetModel(nullptr);
    FHolidays->SetModel(nullptr);
    delete FStateModel;
    delete FHolidayModel;
}

void TfmHoliday::SetStates(const std::vector<TCountryState>& states)
{
    // Sorted by name in a copy, as the caller's vector is const; states of equal name keep the
    // order they came in.
    std::vector<TCountryState> sorted = states;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TCountryState& a, const TCountryState& b) { return a.Name < b.Name; });
    auto rows = HolidayPickerStates();
    for (const auto& s : sorted) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), TVariant(s.Code));
        rows->SetValue(QStringLiteral("State"), TVariant(s.Name));
        rows->Post();
    }
    FStates->SetModel(nullptr);
    delete FStateModel;
    FStateModel = new TDataSetGridModel(rows);
    TGridColumn code;
    code.FieldName = QStringLiteral("Code");
    code.Visible = false;
    code.Customisable = false;
    TGridColumn name;
    name.FieldName = QStringLiteral("State");
    name.Caption = QStringLiteral("State");
    FStateModel->SetColumns({ code, name });
    FStateModel->SetReadOnly(true);
    FStates->SetModel(FStateModel);
    // No state is current at first, so none looks chosen. This comes before the connection below,
    // so clearing the row does not run StateChosen.
    FStates->SetCurrentRow(-1);
    // Made again on each call, and after SetModel, because a Qt view gets a new selection model
    // along with a new model.
    connect(FStates->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { StateChosen(); });
}

// Replaces the list and drops the ticks, which are positions in the old list and would point at
// other holidays in the new one.
void TfmHoliday::SetHolidays(const std::vector<THoliday>& holidays)
{
    FItems = holidays;
    FTicked.clear();
    auto rows = HolidayPickerRows();
    for (size_t i = 0; i < FItems.size(); ++i) {
        rows->Append();
        rows->SetValue(QStringLiteral("Chosen"), TVariant(false));
        rows->SetValue(QStringLiteral("Date"), TVariant(TDateTime::FromDate(FItems[i].Date)));
        rows->SetValue(QStringLiteral("Description"), TVariant(FItems[i].Name));
        // StateChosen splits this text at the same ", " to get the codes back, so the separator
        // has to match there, and a code must not contain it.
        rows->SetValue(QStringLiteral("States"), TVariant(FItems[i].States.join(QStringLiteral(", "))));
        rows->SetValue(QStringLiteral("Index"), TVariant(int(i)));
        rows->Post();
    }
    FHolidays->SetModel(nullptr);
    delete FHolidayModel;
    FHolidayModel = new TDataSetGridModel(rows);
    TGridColumn chosen;
    chosen.FieldName = QStringLiteral("Chosen");
    chosen.Caption = QStringLiteral(" ");
    chosen.Width = 28;
    TGridColumn date;
    date.FieldName = QStringLiteral("Date");
    date.Caption = QStringLiteral("Date");
    date.ReadOnly = true;
    date.Width = 110;
    date.Footer = TGridFooterKind::Count;
    TGridColumn description;
    description.FieldName = QStringLiteral("Description");
    description.Caption = QStringLiteral("Description");
    description.ReadOnly = true;
    TGridColumn statesColumn;
    statesColumn.FieldName = QStringLiteral("States");
    statesColumn.Caption = QStringLiteral("States");
    statesColumn.Visible = false;
    statesColumn.Customisable = false;
    TGridColumn index;
    index.FieldName = QStringLiteral("Index");
    index.Visible = false;
    index.Customisable = false;
    FHolidayModel->SetColumns({ chosen, date, description, statesColumn, index });
    FHolidays->SetModel(FHolidayModel);
    // The tick and the date take what they need; the name the rest.
    QHeaderView* header = FHolidays->Table()->horizontalHeader();
    // Sections 0, 1 and 2 are the tick, the date and the description in the order given to
    // SetColumns. They are sized after SetModel, since the header has no sections before the model
    // supplies columns.
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, 28);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, 110);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    // Ticks by the user and by SetTicked both arrive here. The signal gives a range of rows, so
    // each is checked; the connection ends with the model, hence a new one for each new model.
    connect(FHolidayModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        for (int r = from.row(); r <= to.row(); ++r)
            TickChanged(r);
    });
    ShowCount();
}

// The single entry "All" matches any code, even an empty one. Otherwise the code must equal an
// entry: with the states AB and CD, the code AB is kept, while A and the empty code are not.
bool TfmHoliday::KeptIn(const QStringList& states, const QString& code)
{
    if (states.size() == 1 && states.front() == QLatin1String("All"))
        return true;
    return !code.isEmpty() && states.contains(code);
}

// Starts the ticks afresh from the state, so ticks set by hand before are lost. With no current
// row it returns and leaves them alone.
void TfmHoliday::StateChosen()
{
    const int row = FStates->CurrentRow();
    if (row < 0 || !FStateModel)
        return;
    const QString code = FStateModel->Value(row, QStringLiteral("Code")).AsString();
    // Holds TickChanged off while the rows are written. Without it a newly ticked row would be
    // added there and again below, and the holiday would be returned twice.
    FFilling = true;
    FTicked.clear();
    for (int r = 0; r < FHolidayModel->RowCount(); ++r) {
        // The list as the grid keeps it, split where it was joined: a code
        // only part of another code is not that state.
        const QStringList states = FHolidayModel->Value(r, QStringLiteral("States")).AsString().split(QStringLiteral(", "), Qt::SkipEmptyParts);
        const bool kept = KeptIn(states, code);
        // Column 0 is Chosen. It is written for rows not kept as well, which clears ticks left
        // from the state before.
        FHolidayModel->SetValue(r, 0, TVariant(kept));
        if (kept)
            FTicked.push_back(FHolidayModel->Value(r, QStringLiteral("Index")).AsInteger());
    }
    FFilling = false;
    // The count was not updated during the fill, so it is shown once here.
    ShowCount();
}

// Chooses a state by its code, as a click on its row would; false for an unknown code, with the
// ticks left as they were.
bool TfmHoliday::ChooseState(const QString& code)
{
    for (int r = 0; FStateModel && r < FStateModel->RowCount(); ++r)
        if (FStateModel->Value(r, QStringLiteral("Code")).AsString() == code) {
            FStates->SetCurrentRow(r);
            // Called directly because selecting a row that is already current gives no signal. If
            // the row did change, the work is done twice with the same result.
            StateChosen();
            return true;
        }
    return false;
}

// Writes just the grid's model; the change signal then brings FTicked and the count up to date
// through TickChanged. An index no row has does nothing.
void TfmHoliday::SetTicked(int index, bool ticked)
{
    for (int r = 0; r < FHolidayModel->RowCount(); ++r)
        if (FHolidayModel->Value(r, QStringLiteral("Index")).AsInteger() == index)
            FHolidayModel->SetValue(r, 0, TVariant(ticked));
}

// Brings FTicked in line with one row. Looking the index up first keeps it there at most once,
// even if the signal comes again or for another column. With 0 and 3 ticked, ticking 3 again
// changes nothing, and unticking it leaves 0.
void TfmHoliday::TickChanged(int row)
{
    if (FFilling || row < 0 || row >= FHolidayModel->RowCount())
        return;
    const int index = FHolidayModel->Value(row, QStringLiteral("Index")).AsInteger();
    const bool ticked = FHolidayModel->Value(row, QStringLiteral("Chosen")).AsBoolean();
    const auto it = std::find(FTicked.begin(), FTicked.end(), index);
    if (ticked && it == FTicked.end())
        FTicked.push_back(index);
    else if (!ticked && it != FTicked.end())
        FTicked.erase(it);
    ShowCount();
}

void TfmHoliday::ShowCount()
{
    FCount->setText(QStringLiteral("%1 of %2 holidays chosen").arg(FTicked.size()).arg(FItems.size()));
}

// Returns copies in the order the ticks were made, not by date: ticks on 4 and then 1 give item 4
// first. A choice of state puts them in grid order. With no ticks the result is empty.
std::vector<THoliday> TfmHoliday::SelectedHolidays() const
{
    std::vector<THoliday> chosen;
    for (const int i : FTicked)
        chosen.push_back(FItems.at(size_t(i)));
    return chosen;
}
