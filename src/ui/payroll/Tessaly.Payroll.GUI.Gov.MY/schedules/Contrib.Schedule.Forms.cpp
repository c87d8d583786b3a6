/*
 * Shows statutory contribution and tax tables for a chosen year and month, and previews them as
 * reports. The base form runs a named data processor with the parameters from the derived form's
 * Accept, wraps the resulting Main data set in a grid model and shows it. Preview sends parameters
 * from the same Accept to the report, so the screen and the print follow the same controls. A
 * derived constructor builds its controls and sets its columns before it starts the first refresh.
 * The base constructor can't start it, because a virtual call made there would not reach the
 * derived Accept.
 */
#include "Contrib.Schedule.Forms.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Contrib.Forms.h"
#include "DP.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Calc.MY.PCB.DataGenerator.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.TypedRate.h"
#include "Report.Access.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "UI.Icons.h"
#include "App.Settings.h"
#include "Payroll.MY.Processor.AddOn.h"

// The processor's name doubles as the report's until SetReportID changes it, as the PCB form does.
// The site is a default address that a setting can replace.
TContribScheduleForm::TContribScheduleForm(QWidget* owner, const QString& caption, const QString& processor, const QString& agency,
    const QString& site)
    : QWidget(owner)
    , FProcessor(processor)
    , FReportID(processor)
{
    setWindowTitle(caption);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    v->addLayout(top);
    auto* fields = new QGridLayout();
    top->addLayout(fields);
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    FYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FYear->setMinimumWidth(90);
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    FMonth->setMinimumWidth(90);
    fields->addWidget(new QLabel(QStringLiteral("Year:"), this), 0, 0, Qt::AlignRight);
    fields->addWidget(FYear, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Month:"), this), 1, 0, Qt::AlignRight);
    fields->addWidget(FMonth, 1, 1);
    // Left empty here; the EPF and PCB forms lay their own controls out in it, while the SOCSO and
    // EIS forms add none.
    FControls = new QWidget(this);
    top->addWidget(FControls);
    top->addStretch(1);
    auto* preview = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("FILE.PREVIEW")), QStringLiteral("Preview"), this);
    preview->setObjectName(QStringLiteral("btnPreview"));
    top->addWidget(preview, 0, Qt::AlignTop);
    // Preview runs inside Guard because an exception must not escape from a Qt slot.
    connect(preview, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Preview(); }); });
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("btv"));
    FGrid->SetColumnsFitWidth(true);
    v->addWidget(FGrid, 1);
    // A setting such as Links/EPF takes the place of the site passed in. A form that passes no
    // site, like EIS, shows a link just when the setting supplies one.
    const QString address = TAppSettings::Open()->value(QStringLiteral("Links/%1").arg(agency), site).toString();
    if (!address.isEmpty()) {
        // The address can come from the settings and is placed in the markup twice, so it is
        // escaped: a quote or an ampersand in it would otherwise damage the tag.
        auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
        link->setObjectName(QStringLiteral("lbWebSite"));
        link->setOpenExternalLinks(true);
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        v->addWidget(link);
    }
    const QDate today = TAppSession::WorkingDate().ToDate();
    // The ranges must be set by now, as a spin box clamps a year to 99 by default. Derived
    // constructors connect to these boxes later, so setting them here starts no refresh.
    FYear->setValue(today.year());
    FMonth->setValue(today.month());
    resize(900, 600);
}

TContribScheduleForm::~TContribScheduleForm()
{
    // The model has no parent and is deleted by hand, so the view has to let go of it first.
    // FShown is a member and is released after this body, which means the data outlives the model
    // that reads it.
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Stores the columns without touching a model already on show; they take effect at the next
// RefreshGrid.
void TContribScheduleForm::SetColumns(std::vector<std::pair<QString, QString>> columns)
{
    FColumns.clear();
    for (const auto& [caption, field] : columns) {
        TGridColumn c;
        c.FieldName = field;
        c.Caption = caption;
        c.ReadOnly = true;
        c.DisplayFormat = QStringLiteral("0.00;-0.00");
        FColumns.push_back(c);
    }
}

// Rebuilds the table from nothing: the old model and its data go first, then a new processor runs
// with the current parameters. What is cleared here stays cleared if a later step fails.
void TContribScheduleForm::RefreshGrid()
{
    // No table of another month stays in sight while this one fails.
    FGrid->SetModel(nullptr);
    delete FModel;
    // Cleared at once because a refresh that fails midway leaves no new model, and ApplyWidths
    // tests for null to find that out.
    FModel = nullptr;
    FShown.reset();
    TDialogs::Guard([this] {
        const auto broker = TAppSession::Broker();
        if (!broker)
            throw EUserError(QStringLiteral("No company is open"));
        // The schedule is the statute's, worked out by its year's rules from
        // nothing the company holds: every user who opens the form sees it;
        // the right its print names guards the print.
        const IDataProcessorPtr made = TDataProcessorFactoryCatalog::New(FProcessor);
        if (!made)
            throw EUserError(QStringLiteral("Data processor %1 is not registered").arg(FProcessor));
        // Accept is the derived form's and is called afresh here, so the controls are read as they
        // stand at this refresh.
        const TPrintWithParams print { FProcessor, FReportID, Accept() };
        const std::shared_ptr<IDataProcessor> dp = print.Execute(made, DataProcessorBrokerOf(*broker));
        // The model is built over a data set that belongs to the processor, which is why the
        // processor is kept in FShown for as long as the model is on show.
        FModel = new TDataSetGridModel(dp->GetDataItems().Get(QStringLiteral("Main")));
        FModel->SetReadOnly(true);
        FModel->SetColumns(FColumns);
        // Runs after the columns are set, since the PCB form looks them up by field name, and
        // before the view has the model, so its cell styler is in place for the first paint.
        TableMade(*FModel);
        FGrid->SetModel(FModel);
        FShown = dp;
        if (FModel->RowCount() > 0)
            FGrid->SetCurrentRow(0);
    });
}

TReportPreview* TContribScheduleForm::Preview()
{
    // Stays null unless the print hands back a preview window, so a caller must allow for null.
    // The print gets the parameters and not the grid's rows.
    TReportPreview* shown = nullptr;
    RunFormSetPrint({ FProcessor, FReportID, Accept() }, TAppSession::Broker(), &shown);
    return shown;
}

// ---------------------------------------------------------------- EPF

TfmMaintainEPF::TfmMaintainEPF(QWidget* owner)
    : TContribScheduleForm(owner, QStringLiteral("EPF (Amendment of Third Schedule)"), QStringLiteral("EPF.DP"), QStringLiteral("EPF"),
          QStringLiteral("https://www.kwsp.gov.my"))
{
    auto* g = new QGridLayout(FControls);
    g->setContentsMargins(24, 0, 0, 0);
    FEE = new QLineEdit(QStringLiteral("A"), FControls);
    FEE->setObjectName(QStringLiteral("edEE_EPFRate"));
    FER = new QLineEdit(QStringLiteral("A"), FControls);
    FER->setObjectName(QStringLiteral("edER_EPFRate"));
    FEE->setToolTip(QStringLiteral("A for the month's rate, a percentage such as 11%, or a fixed amount such as 200"));
    FER->setToolTip(FEE->toolTip());
    FSysEE = new QLabel(FControls);
    FSysEE->setObjectName(QStringLiteral("lbSys_EE_EPFRate"));
    FSysER = new QLabel(FControls);
    FSysER->setObjectName(QStringLiteral("lbSys_ER_EPFRate"));
    g->addWidget(new QLabel(QStringLiteral("Employee EPF Rate:"), FControls), 0, 0, Qt::AlignRight);
    g->addWidget(FEE, 0, 1);
    g->addWidget(FSysEE, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Employer EPF Rate:"), FControls), 1, 0, Qt::AlignRight);
    g->addWidget(FER, 1, 1);
    g->addWidget(FSysER, 1, 2);
    // The band over the caption, on a line of its own.
    SetColumns({ { QStringLiteral("Wage\nStart With"), QStringLiteral("StartWith") }, { QStringLiteral("Wage\nEnd With"), QStringLiteral("EndWith") },
        { QStringLiteral("EPF\nEmployer EPF"), QStringLiteral("EmployerEPF") }, { QStringLiteral("EPF\nEmployee EPF"), QStringLiteral("EmployeeEPF") } });
    connect(Year(), &QSpinBox::valueChanged, this, [this] { YearOrMonthChanged(); });
    connect(Month(), &QSpinBox::valueChanged, this, [this] { YearOrMonthChanged(); });
    // This runs at every keystroke, so half-typed text is ordinary input here; RateOf turns what
    // it can't read into zero.
    connect(FEE, &QLineEdit::textChanged, this, [this] {
        FSysEE->setVisible(GetEE_EPFRate_Auto());
        RefreshGrid();
    });
    connect(FER, &QLineEdit::textChanged, this, [this] {
        FSysER->setVisible(GetER_EPFRate_Auto());
        RefreshGrid();
    });
    // Looks up the default rates and makes the first load; until this call both defaults are
    // empty.
    YearOrMonthChanged();
}

// Puts both rates back to automatic for the new month, so a rate typed for the previous month is
// dropped.
void TfmMaintainEPF::YearOrMonthChanged()
{
    TDialogs::Guard([this] {
        // The defaults have to be in place before the refresh below, because RateOf replaces A
        // with them.
        const TEPFRate rate = NewPayrollProcessorFactory_MY(Year()->value())->NewEPFRateProvider()->GetEPFRate(Year()->value(), Month()->value(), false);
        SetDefault_EE_EPFRate(rate.EmployeeRate);
        SetDefault_ER_EPFRate(rate.EmployerRate);
    });
    // Without the blockers each setText could start a refresh of its own ahead of the one at the
    // end. They also silence the handlers that show the default labels, so those are made visible
    // by hand.
    const QSignalBlocker ee(FEE), er(FER);
    FEE->setText(QStringLiteral("A"));
    FER->setText(QStringLiteral("A"));
    FSysEE->setVisible(true);
    FSysER->setVisible(true);
    RefreshGrid();
}

QString TfmMaintainEPF::GetEE_EPFRate_Caption() const
{
    return FEE->text();
}

QString TfmMaintainEPF::GetER_EPFRate_Caption() const
{
    return FER->text();
}

// The match is exact: a small a, or an A with a space beside it, counts as a typed rate. RateOf
// makes the same test, so the two must change together.
bool TfmMaintainEPF::GetEE_EPFRate_Auto() const
{
    return FEE->text() == QLatin1String("A");
}

bool TfmMaintainEPF::GetER_EPFRate_Auto() const
{
    return FER->text() == QLatin1String("A");
}

// Turns a field's text into a typed value whose kind carries the meaning. With a default of 11%, A
// becomes the percentage 11%, while 200 becomes a fixed amount.
IValuePtr TfmMaintainEPF::RateOf(const QString& text, const QString& fallback)
{
    const QString t = text == QLatin1String("A") ? fallback : text.trimmed();
    Currency value;
    // The last character is cut off before reading, so 11% is read as 11 and kept as a percentage.
    // Unreadable text gives zero of the same kind: a zero percentage with the sign, a zero amount
    // without it.
    if (t.endsWith(u'%'))
        return TValuePercent::New(TryReadTypedRate(QStringView(t).chopped(1), value) ? value : Currency());
    return TValueCurrency::New(TryReadTypedRate(t, value) ? value : Currency());
}

IValuePtr TfmMaintainEPF::GetEE_EPFRate() const
{
    return RateOf(FEE->text(), FSys_EE_EPFRate);
}

IValuePtr TfmMaintainEPF::GetER_EPFRate() const
{
    return RateOf(FER->text(), FSys_ER_EPFRate);
}

// The default is kept as text in the form a user would type, so RateOf reads both in one way. The
// label shows it in brackets, for example (11%).
void TfmMaintainEPF::SetDefault_EE_EPFRate(const QString& rate)
{
    FSys_EE_EPFRate = rate;
    FSysEE->setText(QStringLiteral("(%1)").arg(rate));
}

void TfmMaintainEPF::SetDefault_ER_EPFRate(const QString& rate)
{
    FSys_ER_EPFRate = rate;
    FSysER->setText(QStringLiteral("(%1)").arg(rate));
}

TCatalog_ValuesPtr TfmMaintainEPF::Accept() const
{
    const auto p = TCatalog_Values::New();
    // Each rate travels as a list holding a single value, so the processor has to take it out of
    // the list.
    const IValueListPtr ee = TValueList::New(), er = TValueList::New();
    ee->Add(GetEE_EPFRate());
    er->Add(GetER_EPFRate());
    p->Add(QStringLiteral("EmployeeRate"), ee);
    p->Add(QStringLiteral("EmployerRate"), er);
    // Once RateOf has put the default in place of A, the value no longer tells whether it was
    // typed; this flag keeps that fact for the employer's rate.
    p->Add(QStringLiteral("EmployerRateAuto"), TValueBoolean::New(GetER_EPFRate_Auto()));
    // The month is not sent. It acts through the default rates that YearOrMonthChanged looked up
    // for it.
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    return p;
}

// ---------------------------------------------------------------- SOCSO

TfmMaintainSOCSO::TfmMaintainSOCSO(QWidget* owner)
    : TContribScheduleForm(owner, QStringLiteral("SOCSO Schedule Amendment"), QStringLiteral("SOCSO.DP"), QStringLiteral("SOCSO"),
          QStringLiteral("https://www.perkeso.gov.my"))
{
    // The second text of each pair must match a field of the processor's Main data set. The
    // columns must be set before the first refresh, which gives them to the model.
    SetColumns({ { QStringLiteral("Wage\nStart With"), QStringLiteral("StartWith") }, { QStringLiteral("Wage\nEnd With"), QStringLiteral("EndWith") },
        { QStringLiteral("First Category\nEmployer Share"), QStringLiteral("EmployerShare") },
        { QStringLiteral("First Category\nEmployee's Share"), QStringLiteral("EmployeeShare") }, { QStringLiteral("First Category\nTotal"), QStringLiteral("Total") },
        { QStringLiteral("Second Category\nEmployer contribution only"), QStringLiteral("EmployerOnly") } });
    connect(Year(), &QSpinBox::valueChanged, this, [this] { RefreshGrid(); });
    connect(Month(), &QSpinBox::valueChanged, this, [this] { RefreshGrid(); });
    RefreshGrid();
}

TCatalog_ValuesPtr TfmMaintainSOCSO::Accept() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    // Here the month is a parameter of its own, as no default rate on the form stands in for it.
    p->Add(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    return p;
}

// ---------------------------------------------------------------- EIS

TBF_EIS::TBF_EIS(QWidget* owner)
    : TContribScheduleForm(owner, QStringLiteral("EIS Schedule Amendment"), QStringLiteral("EIS.DP"), QStringLiteral("EIS"), QString())
{
    SetColumns({ { QStringLiteral("Wages\nStart With"), QStringLiteral("StartWith") }, { QStringLiteral("Wages\nEnd With"), QStringLiteral("EndWith") },
        { QStringLiteral("EIS\nEmployer EIS"), QStringLiteral("EmployerEIS") }, { QStringLiteral("EIS\nEmployee EIS"), QStringLiteral("EmployeeEIS") },
        { QStringLiteral("EIS\nTotal"), QStringLiteral("Total") } });
    connect(Year(), &QSpinBox::valueChanged, this, [this] { RefreshGrid(); });
    connect(Month(), &QSpinBox::valueChanged, this, [this] { RefreshGrid(); });
    // The base set the year and month before these connections were made, so nothing has been
    // loaded until this call.
    RefreshGrid();
}

TCatalog_ValuesPtr TBF_EIS::Accept() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    p->Add(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    return p;
}

// ---------------------------------------------------------------- PCB

namespace {
// A custom range is at most this wide, in whole ringgit.
constexpr int kPCBRangeWidth = 5000;
// The split into 0 to 10 and 11 to 20 children, and the KA20 caption measured in ApplyWidths, both
// assume this limit; changing it means changing them too.
constexpr int kPCBMaxChildren = 20;

// Builds a tax column's field name: category 2 gives C2K without children and C2KA1 with one, and
// category 3 ends at C3KA20. Columns and bands both use it, so their names agree.
QString ChildField(int category, int children)
{
    return children == 0 ? QStringLiteral("C%1K").arg(category) : QStringLiteral("C%1KA%2").arg(category).arg(children);
}
} // namespace

TfmMaintainPCB::TfmMaintainPCB(QWidget* owner)
    : TContribScheduleForm(owner, QStringLiteral("PCB Schedule Amendment"), QStringLiteral("PCB.DP"), QStringLiteral("LHDN"), QString())
{
    setObjectName(QStringLiteral("fmMaintainPCB"));
    // Automatic fitting is off because ApplyWidths works out the widths itself.
    Grid()->SetColumnsFitWidth(false);
    SetReportID(QLatin1String(rg_PCB_Schedule));
    auto* row = new QHBoxLayout(FControls);
    row->setContentsMargins(24, 0, 0, 0);
    auto* children = new QGroupBox(QStringLiteral("Children"), FControls);
    auto* c = new QVBoxLayout(children);
    FChildren0 = new QRadioButton(QStringLiteral("0 to 10"), children);
    FChildren0->setObjectName(QStringLiteral("rbChildren0"));
    FChildren11 = new QRadioButton(QStringLiteral("11 to 20"), children);
    FChildren11->setObjectName(QStringLiteral("rbChildren11"));
    FChildren0->setChecked(true);
    c->addWidget(FChildren0);
    c->addWidget(FChildren11);
    row->addWidget(children);
    auto* range = new QGroupBox(FControls);
    auto* g = new QGridLayout(range);
    FCustom = new QCheckBox(QStringLiteral("Remuneration"), range);
    FCustom->setObjectName(QStringLiteral("cbRemuneration"));
    FFrom = new QSpinBox(range);
    FFrom->setObjectName(QStringLiteral("edFrom"));
    FTo = new QSpinBox(range);
    FTo->setObjectName(QStringLiteral("edTo"));
    for (QSpinBox* box : { FFrom, FTo }) {
        // A spin box stops at 99 unless its range is widened, so this must precede any real
        // amount.
        box->setRange(0, 99999999);
        box->setMinimumWidth(110);
    }
    FRebuild = new QPushButton(QStringLiteral("Rebuild"), range);
    FRebuild->setObjectName(QStringLiteral("btnRebuild"));
    g->addWidget(FCustom, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("From"), range), 1, 0, Qt::AlignRight);
    g->addWidget(FFrom, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), range), 1, 2, Qt::AlignRight);
    g->addWidget(FTo, 1, 3);
    g->addWidget(FRebuild, 1, 4);
    row->addWidget(range);

    // Makes the range fields follow the tick box. The connection below keeps its own copy of this
    // lambda, so it still works after the constructor has ended.
    const auto customChanged = [this] {
        for (QWidget* w : std::initializer_list<QWidget*> { FFrom, FTo, FRebuild })
            w->setEnabled(FCustom->isChecked());
    };
    customChanged();
    connect(Year(), &QSpinBox::valueChanged, this, [this] { UpdatePCB(); });
    connect(Month(), &QSpinBox::valueChanged, this, [this] { UpdatePCB(); });
    // The two buttons exclude each other, so listening to one covers both and a switch rebuilds
    // the table once, not twice.
    connect(FChildren0, &QRadioButton::toggled, this, [this] { UpdatePCB(); });
    connect(FCustom, &QCheckBox::toggled, this, [this, customChanged] {
        customChanged();
        UpdatePCB();
    });
    // A change of From or To just keeps the pair within its limits. The table waits for Rebuild,
    // while the other controls update it at once.
    connect(FFrom, &QSpinBox::valueChanged, this, [this] { FromChanged(); });
    connect(FTo, &QSpinBox::valueChanged, this, [this] { ToChanged(); });
    connect(FRebuild, &QPushButton::clicked, this, [this] { UpdatePCB(); });
    resize(1200, 700);
    UpdatePCB();
}

// The first child count on show. It selects the visible columns and is also sent as a parameter.
int TfmMaintainPCB::ChildBase() const
{
    return FChildren11->isChecked() ? 11 : 0;
}

bool TfmMaintainPCB::CustomRemuneration() const
{
    return FCustom->isChecked();
}

// Gives the next multiple of 5000 above the start: 0 and 4999 give 5000, 5000 gives 10000, and
// 7200 gives 10000. The result is above the start by 1 to 5000. At the very top, 99999999 gives
// 100000000, which the To box cuts back to its own maximum.
int TfmMaintainPCB::ToOf(int from) const
{
    return (from / kPCBRangeWidth + 1) * kPCBRangeWidth;
}

void TfmMaintainPCB::FromChanged()
{
    // This replaces a To the user had typed. Setting it calls ToChanged, which finds the width
    // within its limits and stops there, so the two handlers don't loop.
    FTo->setValue(ToOf(FFrom->value()));
}

void TfmMaintainPCB::ToChanged()
{
    // With From at 7200, a To from 7200 to 12200 is kept. 13000 would be 5800 wide and goes back
    // to 10000, and so does a To below From. The correction calls this method once more, and that
    // call changes nothing.
    const int width = FTo->value() - FFrom->value();
    if (width < 0 || width > kPCBRangeWidth)
        FTo->setValue(ToOf(FFrom->value()));
}

// Makes the same 45 columns for every choice: two bounds, category 1, and 21 for each of
// categories 2 and 3. The choices change visibility and not the set, so a field can be looked up
// even while it is hidden.
TGridColumns TfmMaintainPCB::PCBColumns() const
{
    const bool custom = CustomRemuneration();
    const int base = ChildBase();
    const QString tax = PCBScheduleTaxPattern(Year()->value());
    TGridColumns columns;
    const auto add = [&](const QString& field, const QString& caption, const QString& format, bool visible) {
        TGridColumn c;
        c.FieldName = field;
        c.Caption = caption;
        c.ReadOnly = true;
        c.DisplayFormat = format;
        c.Visible = visible;
        columns.push_back(c);
    };
    // A single row per ringgit needs no second bound: the start alone,
    // under no caption of its own.
    add(QStringLiteral("StartWith"), custom ? QStringLiteral(" ") : QStringLiteral("Start With"), QStringLiteral("0;-0;-"), true);
    add(QStringLiteral("EndWith"), QStringLiteral("End With"), QStringLiteral("0;-0;-"), !custom);
    // The last column added is EndWith, so this has to stay directly after that call.
    if (custom)
        columns.back().Customisable = false;
    add(QStringLiteral("C1B"), QStringLiteral("B"), tax, base == 0);
    // With base 0 this shows 0 to 10 children, 11 columns a category; with base 11 it shows 11 to
    // 20, 10 a category, and category 1 above is hidden because it has no child columns.
    for (int category : { 2, 3 })
        for (int children = 0; children <= kPCBMaxChildren; ++children)
            add(ChildField(category, children), children == 0 ? QStringLiteral("K") : QStringLiteral("KA%1").arg(children), tax,
                base == 0 ? children <= 10 : children >= 11);
    return columns;
}

// The order counts: columns first, as the refresh gives them to the new model, and widths last, as
// they need that model and the text widths measured for it.
void TfmMaintainPCB::UpdatePCB()
{
    SetGridColumns(PCBColumns());
    // The bands run over the full set of fields, from no children to 20, so the same list serves
    // both child ranges.
    Grid()->SetBands({
        { QStringLiteral("Total Monthly Remuneration"), QStringLiteral("StartWith"), QStringLiteral("EndWith"), 0, 3 },
        { QStringLiteral("Monthly Tax Deduction"), QStringLiteral("C1B"), ChildField(3, kPCBMaxChildren), 0, 1 },
        { QStringLiteral("Category 1"), QStringLiteral("C1B"), QStringLiteral("C1B"), 1, 2 },
        { QStringLiteral("Category 2"), ChildField(2, 0), ChildField(2, kPCBMaxChildren), 1, 1 },
        { QStringLiteral("Where wife/husband is not working"), ChildField(2, 0), ChildField(2, kPCBMaxChildren), 2, 1 },
        { QStringLiteral("Category 3"), ChildField(3, 0), ChildField(3, kPCBMaxChildren), 1, 1 },
        { QStringLiteral("Where wife/husband is working"), ChildField(3, 0), ChildField(3, kPCBMaxChildren), 2, 1 },
    });
    // The refresh brings a new model, and with it the selection model may change, so the
    // connection below is made at each update; the unique flag prevents a double one if it is
    // still the same.
    RefreshGrid();
    ApplyWidths();
    // The cells of the column in focus stand out; the mark moves with it.
    if (auto* selection = Grid()->Table()->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, Grid()->Table()->viewport(), qOverload<>(&QWidget::update),
            Qt::UniqueConnection);
}

void TfmMaintainPCB::TableMade(TDataSetGridModel& model)
{
    // The tax grows with the pay, and is highest without children: the last
    // row's category 1 and 2 and 3 K hold the widest figures.
    FWidest = 0;
    const QFontMetrics metrics(Grid()->Table()->font());
    // An empty table has no last row to measure, so the width is then just the margin added below.
    if (const int last = model.RowCount() - 1; last >= 0)
        for (const char* field : { "StartWith", "EndWith", "C1B", "C2K", "C3K" }) {
            const int column = model.ColumnOf(QLatin1String(field));
            FWidest = std::max(FWidest, metrics.horizontalAdvance(model.DisplayText(last, column)));
        }
    FWidest += 14;
    QTableView* table = Grid()->Table();
    // The mark is a light shade of the palette's highlight, so it follows the user's colour
    // scheme.
    const QColor mark = palette().color(QPalette::Highlight).lighter(185);
    // The styler is called while cells are painted, long after this method has ended, so it holds
    // copies of the table pointer and the colour. It belongs to one model, and each new model gets
    // its own.
    model.SetCellStyler([table, mark](const TGridModel&, int, int column, TGridCellStyle& style) {
        if (table->currentIndex().isValid() && table->currentIndex().column() == column)
            style.Background = mark;
    });
}

// The tax columns share the room left in the view, so their widths depend on its size. The event
// can arrive while no model is loaded, and ApplyWidths then returns at once.
void TfmMaintainPCB::resizeEvent(QResizeEvent* event)
{
    TContribScheduleForm::resizeEvent(event);
    ApplyWidths();
}

void TfmMaintainPCB::ApplyWidths()
{
    TDataSetGridModel* model = Model();
    if (!model)
        return;
    QTableView* table = Grid()->Table();
    const QFontMetrics header(table->horizontalHeader()->font());
    // The bounds and category 1 as wide as the captions over them (the
    // start alone under the remuneration's band in a range typed in).
    const int bound = std::max({ FWidest, header.horizontalAdvance(QStringLiteral("Start With")) + 16,
        CustomRemuneration() ? header.horizontalAdvance(QStringLiteral("Remuneration")) + 16 : 0 });
    const int category = std::max(FWidest, header.horizontalAdvance(QStringLiteral("Category")) + 16);
    // The first pass adds up the visible bounds and category 1 and counts the visible tax columns;
    // hidden ones take no room and are skipped.
    int fixed = 0, shared = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!model->Column(c).Visible)
            continue;
        const QString& field = model->Column(c).FieldName;
        if (field == QLatin1String("StartWith") || field == QLatin1String("EndWith"))
            fixed += bound;
        else if (field == QLatin1String("C1B"))
            fixed += category;
        else
            ++shared;
    }
    const int room = table->viewport()->width();
    // With 1200 pixels of room, 230 of them fixed, 22 tax columns could have 970 / 22 = 44 each.
    // If the widest figure needs 60, each gets 60 and the table is wider than the view. With no
    // column to share the room, the test avoids a division by zero.
    const int each = shared ? std::max({ FWidest, header.horizontalAdvance(QStringLiteral("KA20")) + 16, (room - fixed) / shared }) : 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString& field = model->Column(c).FieldName;
        table->setColumnWidth(c, field == QLatin1String("StartWith") || field == QLatin1String("EndWith") ? bound
                : field == QLatin1String("C1B")                                                     ? category
                                                                                                      : each);
    }
}

// From and To are sent even when the custom range is off, so they have to be read together with
// the CustomRemuneration flag.
TCatalog_ValuesPtr TfmMaintainPCB::Accept() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    p->Add(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    p->Add(QStringLiteral("CustomRemuneration"), TValueBoolean::New(CustomRemuneration()));
    p->Add(QStringLiteral("RemunerationFrom"), TValueInteger::New(FFrom->value()));
    p->Add(QStringLiteral("RemunerationTo"), TValueInteger::New(FTo->value()));
    p->Add(QStringLiteral("ChildBase"), TValueInteger::New(ChildBase()));
    return p;
}
