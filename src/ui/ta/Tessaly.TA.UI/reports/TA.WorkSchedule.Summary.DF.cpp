/*
 * Shows the processor's employees in a read-only grid with one column per day, over a daily,
 * weekly or monthly range of the report's month. Visit_DataProcessor reads the month, ResetDates
 * picks the range FDF to FDT, and RefreshGrid shifts that range and builds columns, rows and model
 * anew. The cell texts are copied from "Main" during that build, while the colours are looked up
 * in "Main" whenever a cell is styled. SetButtons limits how far the range can be moved.
 */
#include "TA.WorkSchedule.Summary.DF.h"

#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "DB.MemDataSet.h"
#include "DP.Intf.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "TA.WorkSession.EF.h"
#include "UI.Icons.h"

namespace {

// The employee's columns: code and name shown, the organisation hidden.
const std::pair<const char*, const char*> kScheduleEmployeeColumns[] = {
    { "Code", "Employee" },
    { "Name", "Name" },
    { "Branch", "Branch" },
    { "Department", "Department" },
    { "HRGroup", "HR Group" },
    { "Category", "Category" },
    { "Project", "Project" },
    { "Job", "Job" },
    { "Task", "Task" },
};

// The rows of the grid, with the headers of the days that lie outside the
// report's month drawn apart.
class TScheduleGridModel : public TDataSetGridModel {
public:
    TScheduleGridModel(IMemDataSetPtr rows, int month)
        : TDataSetGridModel(std::move(rows))
        , FMonth(month)
    {
    }
    // The days must come in the order of the grid's day columns: with nine employee columns in
    // front, FDays[0] belongs to column 9.
    void SetDays(std::vector<TDateTime> days) { FDays = std::move(days); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && index.column() >= int(std::size(kScheduleEmployeeColumns)))
            return int(Qt::AlignCenter);
        return TDataSetGridModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Negative for the employee columns, which therefore fall through to the base class.
        const int day = section - int(std::size(kScheduleEmployeeColumns));
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && day >= 0)
            return int(Qt::AlignCenter);
        // Happens in the weekly view, where the first or last week can reach into the neighbouring
        // month.
        if (orientation == Qt::Horizontal && day >= 0 && day < int(FDays.size()) && FDays[size_t(day)].Month() != FMonth) {
            if (role == Qt::ForegroundRole)
                return QColor(99, 99, 99);
            if (role == Qt::BackgroundRole)
                return QColor(Qt::white);
        }
        return TDataSetGridModel::headerData(section, orientation, role);
    }

private:
    int FMonth;
    std::vector<TDateTime> FDays;
};

// Gives null without a processor, so callers test the result before using it.
IMemDataSetPtr ScheduleItem(const IDataProcessorPtr& processor, const char* name)
{
    return processor ? processor->GetDataItems().Find(QLatin1String(name)) : nullptr;
}

} // namespace

TDF_WorkSchedule_Summary::TDF_WorkSchedule_Summary(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_WorkSchedule_Summary"));
    setWindowTitle(QStringLiteral("Work Schedule Summary"));
    FViews = new QComboBox(this);
    FViews->setObjectName(QStringLiteral("cbView"));
    FViews->addItems({ QStringLiteral("Daily View"), QStringLiteral("Weekly View"), QStringLiteral("Monthly View") });
    // Chosen before the signal is connected below, so setting the start view triggers no refresh.
    // The items' order has to follow the values of TView, since View() casts the index.
    FViews->setCurrentIndex(int(TView::Weekly));
    FPrevious = new QPushButton(this);
    FPrevious->setObjectName(QStringLiteral("btnPrevious"));
    FPrevious->setIcon(TUIIcons::Icon(QStringLiteral("TimeAttendance.Left"), QStringLiteral("<")));
    FPrevious->setFixedSize(25, 25);
    FPrevious->setToolTip(QStringLiteral("Previous"));
    FNext = new QPushButton(this);
    FNext->setObjectName(QStringLiteral("btnNext"));
    FNext->setIcon(TUIIcons::Icon(QStringLiteral("TimeAttendance.Right"), QStringLiteral(">")));
    FNext->setFixedSize(25, 25);
    FNext->setToolTip(QStringLiteral("Next"));
    FToday = new QPushButton(QStringLiteral("Today"), this);
    FToday->setObjectName(QStringLiteral("btnToday"));
    FCreate = new QPushButton(QStringLiteral("Create Schedule"), this);
    FCreate->setObjectName(QStringLiteral("btnCreateSchedule"));
    auto* rest = new QLabel(QStringLiteral("&Rest Day"), this);
    rest->setStyleSheet(QStringLiteral("color: rgb(255,165,0);"));
    auto* holiday = new QLabel(QStringLiteral("&Public Holiday"), this);
    holiday->setStyleSheet(QStringLiteral("color: red;"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(FViews);
    bar->addWidget(FPrevious);
    bar->addWidget(FNext);
    bar->addWidget(FToday);
    bar->addStretch();
    bar->addWidget(rest);
    bar->addWidget(holiday);
    bar->addWidget(FCreate);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("grdSchedule"));
    // The legend's keys move to the grid.
    rest->setBuddy(FGrid);
    holiday->setBuddy(FGrid);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(FGrid, 1);

    connect(FViews, &QComboBox::currentIndexChanged, this, [this] {
        ResetDates();
        RefreshGrid(0);
    });
    connect(FNext, &QPushButton::clicked, this, [this] { Next(); });
    connect(FPrevious, &QPushButton::clicked, this, [this] { Previous(); });
    connect(FToday, &QPushButton::clicked, this, [this] { Today(); });
    // CreateSchedule can throw EUserError, and an exception must not escape from a Qt slot, hence
    // the call through Guard.
    connect(FCreate, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { CreateSchedule(); }); });
    SetButtons();
}

TDF_WorkSchedule_Summary::~TDF_WorkSchedule_Summary()
{
    // Members are destroyed before QWidget deletes its children, so the grid would otherwise
    // outlive the model it points to.
    FGrid->SetModel(nullptr);
}

// A session wins over the day type: session "N1" on a day of type 2 shows "N1", while the same day
// without a session shows "PH". With no session and a type not listed, the cell stays empty.
QString TDF_WorkSchedule_Summary::CellText(const QString& session, int dayType)
{
    if (!session.isEmpty())
        return session;
    switch (dayType) {
    case 2:
        return QStringLiteral("PH");
    case 1:
    case 4:
    case 5:
    case 6:
        return QStringLiteral("Rest");
    default:
        return {};
    }
}

// Month and day are joined without padding, so 11 January and 1 November both give "C_111". Names
// are still unique within one grid, because a range is at most one week or one calendar month; a
// longer range would need another scheme.
QString TDF_WorkSchedule_Summary::ColumnName(TDateTime day)
{
    return QStringLiteral("C_%1%2").arg(day.Month()).arg(day.Day());
}

// Qt counts Monday as 1 and Sunday as 7, so a Monday moves by 0 days and a Sunday by 1 - 7 = -6.
TDateTime TDF_WorkSchedule_Summary::MondayOf(TDateTime day)
{
    return day.AddDays(1 - day.ToDate().dayOfWeek());
}

TDF_WorkSchedule_Summary::TView TDF_WorkSchedule_Summary::View() const
{
    return TView(FViews->currentIndex());
}

// Works through the combo box, whose change signal resets the dates and refreshes. Setting the
// view already shown emits nothing and so keeps the current range.
void TDF_WorkSchedule_Summary::SetView(TView view)
{
    FViews->setCurrentIndex(int(view));
}

bool TDF_WorkSchedule_Summary::CurrentMonth() const
{
    const TDateTime today = TAppClock::Today();
    return FStartOfAMonth.Year() == today.Year() && FStartOfAMonth.Month() == today.Month();
}

// The month's bounds have to be set before ResetDates, which derives the range from them, and the
// range before RefreshGrid. With a null processor the later refreshes do nothing and the grid
// keeps what it shows.
void TDF_WorkSchedule_Summary::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FDataProcessor = processor;
    if (!processor)
        return;
    const int year = processor->GetParams().AsInteger(QStringLiteral("Year"));
    FMonth = processor->GetParams().AsInteger(QStringLiteral("Month"));
    FStartOfAMonth = TDateTime::EncodeDate(year, FMonth, 1);
    FEndOfAMonth = TDateTime::EncodeDate(year, FMonth, FStartOfAMonth.ToDate().daysInMonth());
    ResetDates();
    RefreshGrid(0);
}

void TDF_WorkSchedule_Summary::ResetDates()
{
    if (!FDataProcessor)
        return;
    const TDateTime today = TAppClock::Today();
    // The current month opens at today, any other month at its first day. For May 2025 seen from
    // another month, the weekly view starts from Thursday 1 May and so runs from Monday 28 April
    // to Sunday 4 May.
    const TDateTime start = CurrentMonth() ? today : FStartOfAMonth;
    switch (View()) {
    case TView::Daily:
        FDF = FDT = start;
        break;
    case TView::Weekly:
        FDF = MondayOf(start);
        FDT = FDF.AddDays(6);
        break;
    case TView::Monthly:
        FDF = FStartOfAMonth;
        FDT = FEndOfAMonth;
        break;
    }
}

// Weekly moves by a whole week to stay on Monday to Sunday. The step of 1 serves the daily view,
// as the monthly view hides both buttons.
void TDF_WorkSchedule_Summary::Next()
{
    RefreshGrid(View() == TView::Weekly ? 7 : 1);
}

void TDF_WorkSchedule_Summary::Previous()
{
    RefreshGrid(View() == TView::Weekly ? -7 : -1);
}

void TDF_WorkSchedule_Summary::Today()
{
    const TDateTime today = TAppClock::Today();
    // Leaves the grid alone when today is already in the range.
    if (today >= FDF && today <= FDT)
        return;
    ResetDates();
    RefreshGrid(0);
}

// Shifts both ends of the range by the same number of days, so its length is kept; 0 rebuilds the
// grid for the range as it stands.
void TDF_WorkSchedule_Summary::RefreshGrid(int days)
{
    if (!FDataProcessor)
        return;
    FDF = FDF.AddDays(days);
    FDT = FDT.AddDays(days);
    // Has to follow the shift, because the buttons are enabled by comparing the new range with the
    // month.
    SetButtons();

    const IMemDataSetPtr main = ScheduleItem(FDataProcessor, "Main");
    const IMemDataSetPtr employees = ScheduleItem(FDataProcessor, "Employee");
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("Schedule"));
    TGridColumns columns;
    for (const auto& [field, caption] : kScheduleEmployeeColumns) {
        TFieldDef def;
        def.Name = QLatin1String(field);
        def.DataType = TFieldType::String;
        def.Size = 250;
        // Data set field and grid column share one name, which is how the column finds its values.
        // The fields are all added before the first row is appended.
        rows->AddField(def);
        TGridColumn c;
        c.FieldName = def.Name;
        c.Caption = QLatin1String(caption);
        c.ReadOnly = true;
        const bool shown = def.Name == QLatin1String("Code") || def.Name == QLatin1String("Name");
        c.Visible = shown;
        c.Width = def.Name == QLatin1String("Name") ? 250 : 100;
        if (def.Name == QLatin1String("Name"))
            c.Footer = TGridFooterKind::Count;
        columns.push_back(c);
    }
    std::vector<TDateTime> shownDays;
    const QLocale locale;
    // FDT is included, so a week gives seven columns and a daily range, where both ends are equal,
    // gives one.
    for (TDateTime d = FDF; d <= FDT; d = d.AddDays(1)) {
        shownDays.push_back(d);
        TFieldDef def;
        def.Name = ColumnName(d);
        def.DataType = TFieldType::String;
        def.Size = 40;
        rows->AddField(def);
        TGridColumn c;
        c.FieldName = def.Name;
        c.Caption = locale.dayName(d.ToDate().dayOfWeek(), QLocale::ShortFormat) + u'\n' + locale.toString(d.ToDate(), QLocale::ShortFormat);
        c.Width = 170;
        c.ReadOnly = true;
        c.Customisable = false;
        columns.push_back(c);
    }
    if (employees) {
        for (employees->First(); !employees->Eof(); employees->Next()) {
            rows->Append();
            for (const auto& [field, caption] : kScheduleEmployeeColumns)
                if (const IDSFieldPtr f = employees->FindField(QLatin1String(field)))
                    rows->SetValue(QLatin1String(field), f->AsVariant());
            const TVariant code = employees->FieldByName(QStringLiteral("Code"))->AsVariant();
            for (const TDateTime d : shownDays) {
                // An employee without a "Main" row for the day keeps an empty cell.
                if (!main || !main->Locate(QStringLiteral("Employee;CalDate"), { code, TVariant(d) }))
                    continue;
                rows->SetValue(ColumnName(d),
                    TVariant(CellText(main->FieldByName(QStringLiteral("Session"))->AsString(), main->FieldByName(QStringLiteral("DayType"))->AsInteger())));
            }
            rows->Post();
        }
    }

    auto model = std::make_unique<TScheduleGridModel>(rows, FMonth);
    model->SetDays(shownDays);
    model->SetReadOnly(true);
    model->SetColumns(columns);
    const int firstDay = int(std::size(kScheduleEmployeeColumns));
    // The lambda keeps its own pointer to "Main" and copies of the days, as it runs long after
    // this method has returned. Each lookup moves the current record of "Main", so other code
    // cannot count on its position. Today's date is fixed at the refresh.
    model->SetCellStyler([main, shownDays, firstDay, today = TAppClock::Today()](const TGridModel& m, int row, int column, TGridCellStyle& style) {
        const int day = column - firstDay;
        if (day < 0 || day >= int(shownDays.size()))
            return;
        const TDateTime d = shownDays[size_t(day)];
        // Set first so that the day type's colour can replace it: a past day of type 2 ends up
        // pink, and a past ordinary day stays grey.
        if (d < today)
            style.Background = QColor(204, 204, 204);
        if (!main || !main->Locate(QStringLiteral("Employee;CalDate"), { m.Value(row, QStringLiteral("Code")), TVariant(d) }))
            return;
        switch (main->FieldByName(QStringLiteral("DayType"))->AsInteger()) {
        case 1:
            style.Background = QColor(254, 191, 126);
            break;
        case 2:
            style.Background = QColor(255, 168, 181);
            break;
        case 4:
        case 5:
        case 6:
            style.Background = QColor(255, 128, 0);
            break;
        default:
            break;
        }
        // The session's own colour applies only where a session is shown; "PH" and "Rest" keep the
        // default text colour.
        const IDSFieldPtr color = main->FindField(QStringLiteral("Color"));
        if (!main->FieldByName(QStringLiteral("Session"))->AsString().isEmpty() && color && !color->IsNull())
            style.Foreground = TEF_WorkSession::ColorOf(color->AsInteger());
    });
    // The grid must receive the new model before FModel is overwritten, since that assignment
    // drops the previous model the grid was still using.
    FGrid->SetModel(model.get());
    FModel = std::move(model);
}

void TDF_WorkSchedule_Summary::SetButtons()
{
    const TView view = View();
    const bool monthly = view == TView::Monthly;
    FPrevious->setVisible(!monthly);
    FNext->setVisible(!monthly);
    if (view == TView::Daily) {
        FPrevious->setEnabled(FDF > FStartOfAMonth);
        FNext->setEnabled(FDT < FEndOfAMonth);
    } else if (view == TView::Weekly) {
        // The weekly limits are whole weeks, not the month's own days. In June 2025, the 1st is a
        // Sunday and the 30th a Monday, so the weeks run from 26 May to 6 July.
        FPrevious->setEnabled(FDF > MondayOf(FStartOfAMonth));
        FNext->setEnabled(FDT < MondayOf(FEndOfAMonth).AddDays(6));
    }
    FToday->setVisible(FDataProcessor && CurrentMonth() && !monthly);
}

// The unique_ptr frees the form if a step before Show throws; release() then hands it over.
// SetType is invoked by name because the factory returns a plain QWidget.
QWidget* TDF_WorkSchedule_Summary::CreateSchedule()
{
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("TA.Calendar.Employee"), nullptr));
    if (!form)
        throw EUserError(QStringLiteral("TA.Calendar.Employee is not in this build."));
    // The employee calendar's work-schedule mode.
    QMetaObject::invokeMethod(form.get(), "SetType", Q_ARG(QChar, QChar(u'C')));
    return TAppDocuments::Show(QStringLiteral("TA.Calendar.Employee.C"), form.release());
}
