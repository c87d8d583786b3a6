#include "Leave.App.Inquiry.fm.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Session.h"
#include "DB.MemDataSet.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.Command.Table.h"
#include "Report.Access.h"
#include "Report.Service.h"
#include "Values.h"

namespace {

struct TInquiryFilter {
    const char* Name;
    const char* Caption;
    const char* Control;
    const char* LP;
};
constexpr TInquiryFilter kInquiryFilters[] = {
    { "LeaveType", "Leave Type", "edLeaveType", "LeaveType.LP" },
    { "Employee", "Employee", "edEmployee", "Employee.LP" },
    { "Branch", "Branch", "edBranch", "Branch.LP" },
    { "Department", "Department", "edDepartment", "Department.LP" },
    { "Group", "Group", "edHRGroup", "Group.LP" },
    { "Category", "Category", "edCategory", "Category.LP" },
};

TGridColumn InquiryColumn(const char* field, const char* caption, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Visible = visible;
    c.ReadOnly = true;
    return c;
}
} // namespace

TLeave_App_Inquiry_fm::TLeave_App_Inquiry_fm(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Leave_App_Inquiry_fm"));
    setWindowTitle(QStringLiteral("Leave Application Inquiry"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lbTitle = new QLabel(this);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setStyleSheet(QStringLiteral("font-size: 24px; text-decoration: underline;"));
    lbTitle->setAlignment(Qt::AlignCenter);
    top->addWidget(lbTitle);
    top->addSpacing(24);
    lbLeaveAp = new QLabel(QStringLiteral("<a href=\"#\" style=\"color: blue; text-decoration: none;\">New Application</a>"), this);
    lbLeaveAp->setObjectName(QStringLiteral("lbLeaveAp"));
    lbLeaveAp->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lbLeaveAp->setCursor(Qt::PointingHandCursor);
    top->addWidget(lbLeaveAp);
    top->addStretch(1);
    top->addWidget(new QLabel(QStringLiteral("View:"), this));
    edView = new QComboBox(this);
    edView->setObjectName(QStringLiteral("edView"));
    edView->addItems({ QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Day") });
    top->addWidget(edView);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* filters = new QVBoxLayout;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    for (const auto& f : kInquiryFilters) {
        auto* caption = new QLabel(QLatin1String(f.Caption), this);
        auto* box = new TMultiLookupEdit(this);
        box->setObjectName(QLatin1String(f.Control));
        box->setMinimumWidth(220);
        if (broker)
            box->SetLookup(TLookupFactory::NewLP(QLatin1String(f.LP)), broker);
        filters->addWidget(caption);
        filters->addWidget(box);
        FServices.emplace_back(QLatin1String(f.Name), box);
    }
    btnApply = new QPushButton(QStringLiteral("&Apply"), this);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setCursor(Qt::PointingHandCursor);
    filters->addSpacing(8);
    filters->addWidget(btnApply);
    filters->addStretch(1);
    middle->addLayout(filters);
    gvMain = new TGridView(this);
    gvMain->setObjectName(QStringLiteral("gvMain"));
    gvMain->SetColumnsFitWidth(true);
    gvMain->SetHeaderAlignment(Qt::AlignCenter);
    middle->addWidget(gvMain, 1);
    layout->addLayout(middle, 1);

    CalNav = new TGridYearNavigator(this);
    CalNav->setObjectName(QStringLiteral("CalNav"));
    CalNav->setCursor(Qt::PointingHandCursor);
    CalNav->SetWeekdayCaptionColor(0, Qt::red);
    CalNav->setMinimumHeight(CalNav->minimumSizeHint().height());
    CalNav->SetDayPainter([this](TDateTime day, TGridCellStyle& style) {
        if (FLeaveDates.count(day.ToDate()) == 0)
            return false;
        style.Background = QColor(255, 153, 0);
        style.Foreground = Qt::white;
        style.Bold = true;
        return true;
    });
    layout->addWidget(CalNav);

    connect(btnApply, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnApplyClick(); }); });
    connect(CalNav, &TGridYearNavigator::DaysClicked, this, [this] { TDialogs::Guard([this] { RefreshGrid(); }); });
    connect(edView, &QComboBox::currentIndexChanged, this, [this] { TDialogs::Guard([this] { RefreshGrid(); }); });
    connect(lbLeaveAp, &QLabel::linkActivated, this, [] {
        TDialogs::Guard([] {
            const TCommandResult r = TCommandRegistry::Application().Execute(QString::fromUtf16(cmd_NewLeaveApplication), TAppDocuments::Current());
            if (r.Outcome == TCommandOutcome::Failed)
                throw EUserError(r.Message);
        });
    });
    SetYear(TAppSession::WorkingDate().Year());
}

TLeave_App_Inquiry_fm::~TLeave_App_Inquiry_fm()
{
    gvMain->SetModel(nullptr);
    delete FModel;
}

void TLeave_App_Inquiry_fm::SetYear(int year)
{
    FYear = year;
    CalNav->SetYear(year);
    lbTitle->setText(QString::number(year));
}

TMultiLookupEdit* TLeave_App_Inquiry_fm::Filter(const QString& name) const
{
    for (const auto& [n, box] : FServices)
        if (n == name)
            return box;
    return nullptr;
}

void TLeave_App_Inquiry_fm::btnApplyClick()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(QStringLiteral("Leave.Inquiry.DP"), TAccessRight(broker->GetSession()));
    std::vector<std::pair<QString, IValuePtr>> params { { QStringLiteral("Year"), TValueInteger::New(FYear) } };
    for (const auto& [name, box] : FServices) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : box->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    TReportService::SetParams(*dp, params);
    dp->Execute(DataProcessorBrokerOf(*broker));
    // The marks change only once the run succeeded.
    FDataProcessor = dp;
    FLeaveDates.clear();
    if (const IMemDataSetPtr main = dp->GetDataItems().Find(QStringLiteral("Main")))
        for (int r = 0; r < main->RecordCount(); ++r) {
            main->SetRecNo(r);
            FLeaveDates[main->FieldByName(QStringLiteral("LeaveDate"))->AsVariant().AsDateTime().ToDate()] =
                main->FieldByName(QStringLiteral("Total"))->AsInteger();
        }
    RefreshGrid();
    CalNav->update();
}

void TLeave_App_Inquiry_fm::RefreshGrid()
{
    const std::vector<TDateTime> days = CalNav->SelectedDays();
    if (!FDataProcessor || days.size() != 1)
        return;
    const IMemDataSetPtr result = FDataProcessor->GetDataItems().Find(QStringLiteral("Result"));
    if (!result)
        return;
    const QDate d = days.front().ToDate();
    const QString view = edView->currentText();
    if (view == QLatin1String("Month")) {
        const QDate first(d.year(), d.month(), 1);
        result->SetFilter(TMemFilter()
                              .AtLeast(QStringLiteral("LeaveDate"), TVariant(TDateTime::FromDate(first)))
                              .Less(QStringLiteral("LeaveDate"), TVariant(TDateTime::FromDate(first.addMonths(1)))));
    } else if (view == QLatin1String("Day")) {
        result->SetFilter(TMemFilter()
                              .AtLeast(QStringLiteral("LeaveDate"), TVariant(TDateTime::FromDate(d)))
                              .Less(QStringLiteral("LeaveDate"), TVariant(TDateTime::FromDate(d.addDays(1)))));
    } else
        result->ClearFilter();
    gvMain->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(result);
    TGridColumns columns { InquiryColumn("Code", "Code", false), InquiryColumn("Name", "Employee"), InquiryColumn("Branch", "Branch", false),
        InquiryColumn("Department", "Department", false), InquiryColumn("Category", "Category", false), InquiryColumn("HRGroup", "Group", false),
        InquiryColumn("Description", "Description"), InquiryColumn("LeaveType", "Leave Type"), InquiryColumn("LeaveDay", "Day"),
        InquiryColumn("PostDate", "Post Date", false), InquiryColumn("LeaveDate", "Leave Date") };
    columns[1].Footer = TGridFooterKind::Count;
    columns[8].Footer = TGridFooterKind::Sum;
    if (const auto options = TAppOptions::Current())
        columns[8].DisplayFormat = options->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
    FModel->SetColumns(columns);
    FModel->SetReadOnly(true);
    gvMain->SetModel(FModel);
}
