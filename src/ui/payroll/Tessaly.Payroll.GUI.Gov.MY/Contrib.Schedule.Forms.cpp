/*
 * Shows a statutory contribution table for a chosen year and month in a read-only grid, with a
 * button that previews it as a report. The base form builds the shared controls and runs the
 * processor; each derived form supplies the grid's columns and, through Accept, the parameters of
 * the run. A change of year, month or typed rate leads to RefreshGrid, which discards the old
 * table and runs the processor again. Grid and preview both start from Accept, so they are asked
 * for the same values. A derived constructor has to set its columns before its first refresh.
 */
#include "Contrib.Schedule.Forms.h"

#include <QtCore/QSettings>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Contrib.Forms.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.TypedRate.h"
#include "Report.Access.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "UI.Icons.h"

// Leaves the grid empty on purpose: a refresh needs Accept, which belongs to the derived form and
// cannot be reached while the base is still being built. Each derived constructor therefore does
// the first fill as its last step.
TContribScheduleForm::TContribScheduleForm(QWidget* owner, const QString& caption, const QString& processor, const QString& agency,
    const QString& site)
    : QWidget(owner)
    , FProcessor(processor)
{
    setWindowTitle(caption);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    v->addLayout(top);
    auto* fields = new QGridLayout();
    top->addLayout(fields);
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    FYear->setRange(1900, 9999);
    FYear->setMinimumWidth(90);
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    FMonth->setMinimumWidth(90);
    fields->addWidget(new QLabel(QStringLiteral("Year:"), this), 0, 0, Qt::AlignRight);
    fields->addWidget(FYear, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Month:"), this), 1, 0, Qt::AlignRight);
    fields->addWidget(FMonth, 1, 1);
    // An empty holder beside the year and month, for a derived form's own inputs; the EPF form
    // lays out its two rates here.
    FControls = new QWidget(this);
    top->addWidget(FControls);
    top->addStretch(1);
    auto* preview = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("FILE.PREVIEW")), QStringLiteral("Preview"), this);
    preview->setObjectName(QStringLiteral("btnPreview"));
    top->addWidget(preview, 0, Qt::AlignTop);
    // The guard keeps an exception from leaving the slot, since Qt does not support exceptions
    // thrown through its signal delivery.
    connect(preview, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Preview(); }); });
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("btv"));
    FGrid->SetColumnsFitWidth(true);
    v->addWidget(FGrid, 1);
    // An address kept in the settings under the agency's name, such as "Links/EPF", wins over the
    // one passed in. When the result is empty, no link is added.
    const QString address = QSettings().value(QStringLiteral("Links/%1").arg(agency), site).toString();
    if (!address.isEmpty()) {
        // The address is escaped because it goes into markup twice, as the target and as the text;
        // a quote or an ampersand in it would otherwise break the link.
        auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
        link->setObjectName(QStringLiteral("lbWebSite"));
        link->setOpenExternalLinks(true);
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        v->addWidget(link);
    }
    // Set before any derived form connects to the spin boxes, so these two assignments start no
    // run.
    const QDate today = ContribWorkingDate().ToDate();
    FYear->setValue(today.year());
    FMonth->setValue(today.month());
    resize(900, 600);
}

TContribScheduleForm::~TContribScheduleForm()
{
    // The grid is a child widget and outlives this body, so it must let go of the model before the
    // model is deleted. The model has no parent to delete it.
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Pairs of caption and field name, in display order. They are only stored here and take effect at
// the next RefreshGrid.
void TContribScheduleForm::SetColumns(std::vector<std::pair<QString, QString>> columns)
{
    FColumns = std::move(columns);
}

// Rebuilds the table from nothing: drops the model and the run behind it, runs the processor with
// the current parameters, then shows its "Main". When the run throws, the grid is left without a
// model.
void TContribScheduleForm::RefreshGrid()
{
    // No table of another month stays in sight while this one fails.
    FGrid->SetModel(nullptr);
    // The model goes before FShown is released, because it reads the data items of the processor
    // that FShown holds.
    delete FModel;
    FModel = nullptr;
    FShown.reset();
    TDialogs::Guard([this] {
        const auto broker = TAppSession::Broker();
        if (!broker)
            throw EUserError(QStringLiteral("No company is open"));
        const TPrintWithParams print { FProcessor, FProcessor, Accept() };
        const std::shared_ptr<IDataProcessor> dp = print.Execute(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
        TGridColumns columns;
        for (const auto& [caption, field] : FColumns) {
            TGridColumn c;
            c.FieldName = field;
            c.Caption = caption;
            c.ReadOnly = true;
            c.DisplayFormat = QStringLiteral("0.00;-0.00");
            columns.push_back(c);
        }
        FModel = new TDataSetGridModel(dp->GetDataItems().Get(QStringLiteral("Main")));
        FModel->SetReadOnly(true);
        FModel->SetColumns(columns);
        FGrid->SetModel(FModel);
        // Keeps the processor alive for as long as the grid shows its rows; the local pointer ends
        // with this block.
        FShown = dp;
        if (FModel->RowCount() > 0)
            FGrid->SetCurrentRow(0);
    });
}

// Runs the report afresh from the values on screen instead of reusing the grid's run. Returns null
// when the print hands back no preview.
TReportPreview* TContribScheduleForm::Preview()
{
    TReportPreview* shown = nullptr;
    RunFormSetPrint({ FProcessor, FProcessor, Accept() }, TAppSession::Broker(), &shown);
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
    // Year and month do more here than refresh: they also fetch new default rates and put both
    // boxes back to "A".
    connect(Year(), &QSpinBox::valueChanged, this, [this] { YearOrMonthChanged(); });
    connect(Month(), &QSpinBox::valueChanged, this, [this] { YearOrMonthChanged(); });
    // The month's own rate stands beside the box only while it is the one in use. Every edit of
    // the text runs the table again.
    connect(FEE, &QLineEdit::textChanged, this, [this] {
        FSysEE->setVisible(GetEE_EPFRate_Auto());
        RefreshGrid();
    });
    connect(FER, &QLineEdit::textChanged, this, [this] {
        FSysER->setVisible(GetER_EPFRate_Auto());
        RefreshGrid();
    });
    // The first fill takes the same path as a change of month, as the default rates must be known
    // before "A" can be turned into a value.
    YearOrMonthChanged();
}

// Loads the default rates of the chosen month and discards whatever rates were typed for the
// previous one.
void TfmMaintainEPF::YearOrMonthChanged()
{
    TDialogs::Guard([this] {
        const TEPFRate rate = NewPayrollProcessorFactory_MY(Year()->value())->NewEPFRateProvider()->GetEPFRate(Year()->value(), Month()->value(), false);
        SetDefault_EE_EPFRate(rate.EmployeeRate);
        SetDefault_ER_EPFRate(rate.EmployerRate);
    });
    // With signals on, each box that held a typed rate would refresh the grid by itself, the first
    // time with only one of the two reset. Blocked, the change costs one run, but the labels must
    // then be shown by hand.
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

// The same exact comparison as in RateOf, so label and value agree: "a" or "A " counts as typed
// text.
bool TfmMaintainEPF::GetEE_EPFRate_Auto() const
{
    return FEE->text() == QLatin1String("A");
}

bool TfmMaintainEPF::GetER_EPFRate_Auto() const
{
    return FER->text() == QLatin1String("A");
}

// Turns a box's text into a percentage or a fixed amount. With a default of "11%", "A" becomes
// "11%", loses its last character and gives the percentage 11; a typed "200" gives the amount 200.
// Text that cannot be read gives zero of the same kind, so "x%" is zero percent.
IValuePtr TfmMaintainEPF::RateOf(const QString& text, const QString& fallback)
{
    const QString t = text == QLatin1String("A") ? fallback : text.trimmed();
    Currency value;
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

// Keeps the plain text for RateOf to read and shows it in brackets, as "(11%)". It does not
// refresh the grid; the caller does.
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

// Each rate travels as a list holding a single value, already resolved from "A" or the typed text.
TCatalog_ValuesPtr TfmMaintainEPF::Accept() const
{
    const auto p = TCatalog_Values::New();
    const IValueListPtr ee = TValueList::New(), er = TValueList::New();
    ee->Add(GetEE_EPFRate());
    er->Add(GetER_EPFRate());
    p->Add(QStringLiteral("EmployeeRate"), ee);
    p->Add(QStringLiteral("EmployerRate"), er);
    // The value alone cannot tell a default from a typed rate: with a default of "13%", both "A"
    // and "13%" yield the percentage 13. This flag carries the difference for the employer's side.
    p->Add(QStringLiteral("EmployerRateAuto"), TValueBoolean::New(GetER_EPFRate_Auto()));
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    return p;
}

// ---------------------------------------------------------------- SOCSO

TfmMaintainSOCSO::TfmMaintainSOCSO(QWidget* owner)
    : TContribScheduleForm(owner, QStringLiteral("SOCSO Schedule Amendment"), QStringLiteral("SOCSO.DP"), QStringLiteral("SOCSO"),
          QStringLiteral("https://www.perkeso.gov.my"))
{
    SetColumns({ { QStringLiteral("Wage\nStart With"), QStringLiteral("StartWith") }, { QStringLiteral("Wage\nEnd With"), QStringLiteral("EndWith") },
        { QStringLiteral("First Category\nEmployer Share"), QStringLiteral("EmployerShare") },
        { QStringLiteral("First Category\nEmployee's Share"), QStringLiteral("EmployeeShare") }, { QStringLiteral("First Category\nTotal"), QStringLiteral("Total") },
        { QStringLiteral("Second Category\nEmployer contribution only"), QStringLiteral("EmployerOnly") } });
    // Connected after the columns are set. There are no rates to reset, so a change goes straight
    // to a new run.
    connect(Year(), &QSpinBox::valueChanged, this, [this] { RefreshGrid(); });
    connect(Month(), &QSpinBox::valueChanged, this, [this] { RefreshGrid(); });
    RefreshGrid();
}

// Reads the spin boxes at the moment of the call, so a preview follows the month on screen.
TCatalog_ValuesPtr TfmMaintainSOCSO::Accept() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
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
    // Last, once the columns are in place, so that the form opens on the working date's table.
    RefreshGrid();
}

TCatalog_ValuesPtr TBF_EIS::Accept() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    p->Add(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    return p;
}
