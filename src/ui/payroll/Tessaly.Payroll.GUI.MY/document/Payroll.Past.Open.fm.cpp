/*
 * Shows one past pay year as tiles. The groups creator reads the year's opening count and runs and
 * turns them into thirteen groups, opening first. The form only lays out a title, the month labels
 * and the tile view. The presenter fills the view from the creator, then works out from the filled
 * tiles which month commands are enabled, so the commands must exist before its first read. Open
 * ties the presenter's life to the form and shows it under a key of its own for the year.
 */
#include "Payroll.Past.Open.fm.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Payroll.List.h"
#include "Payroll.Open.fm.h"

namespace {
IDataSnapBrokerPtr PastPayrollBroker()
{
    // Throwing here means callers never hold a null broker and can read without testing for one.
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

// The form keeps its presenter for as long as it lives; the host asks it
// to look again as the form comes to the front.
class TPastPayrollKeeper : public QObject, public IDocumentRows {
public:
    // The form is the keeper's QObject parent, so destroying the form destroys the keeper and with
    // it the presenter.
    TPastPayrollKeeper(QWidget* form, std::unique_ptr<TPastPayroll_Presenter> presenter)
        : QObject(form)
        , FPresenter(std::move(presenter))
    {
    }
    void CheckRows() override { FPresenter->CheckRows(); }

private:
    std::unique_ptr<TPastPayroll_Presenter> FPresenter;
};

// A month label: blue and clickable while its month has a tile, grey not.
void PastPayrollLabelEnabled(QLabel* l, bool enabled)
{
    // The caption is kept in the "Caption" property because the label's text is the link markup.
    // Building the new text from the old text would nest one link in another at each change.
    l->setEnabled(enabled);
    l->setText(QStringLiteral("<a href=\"#\" style=\"color: %1; text-decoration: none;\">%2</a>")
                   .arg(enabled ? QStringLiteral("blue") : QStringLiteral("gray"), l->property("Caption").toString()));
}
} // namespace

// Group 0 holds the opening tile and group 13 - m holds month m, so March is group 10. A month
// without runs still gets its group, with no tiles in it.
TGroups TPastPayroll_GroupsCreator::CreateGroups()
{
    const IDataSnapBrokerPtr broker = PastPayrollBroker();
    TDBParams year;
    year.Set(QStringLiteral("PayYear"), TVariant(FYear));
    TGroups groups;
    TGroup opening;
    opening.Caption = QStringLiteral("Opening");
    const IMemDataSetPtr counts = TPayrollList::Read(broker, QStringLiteral("Payroll.Year.Count.OPF"), year);
    counts->First();
    // A list without a row for the year counts as zero employees.
    const int employees = counts->Eof() ? 0 : counts->FieldByName(QStringLiteral("OpeningCount"))->AsInteger();
    TGroupItem item;
    item.Kind = 4;
    item.Caption = GroupCountText(employees, QStringLiteral("transaction"), QStringLiteral("transactions"));
    item.Picture = QStringLiteral("Payroll.Opening.48");
    // Month 0 marks the opening tile for Refresh, which tells it from the runs by this entry.
    item.Info = { { QStringLiteral("Year"), QString::number(FYear), 0 }, { QStringLiteral("Month"), QStringLiteral("0"), 0 } };
    opening.Items.push_back(std::move(item));
    groups.push_back(std::move(opening));

    // One read for the year; the months keep the order the list gives.
    const IMemDataSetPtr runs = TPayrollList::Read(broker, QStringLiteral("Payroll.Process.Period.OPF"), year);
    // The twelve passes go over the rows already read and ask the broker for nothing more. RunTile
    // takes the current row, so it has to be called inside the walk.
    for (int month = 12; month >= 1; --month) {
        TGroup g;
        g.Caption = TPayroll_GroupsCreator::MonthText(month, FYear);
        for (runs->First(); !runs->Eof(); runs->Next())
            if (runs->FieldByName(QStringLiteral("PayMonth"))->AsInteger() == month)
                g.Items.push_back(TPayroll_GroupsCreator::RunTile(runs, QStringLiteral("Pay Month"), QStringLiteral("Date Range")));
        groups.push_back(std::move(g));
    }
    return groups;
}

TPastPayroll_Form::TPastPayroll_Form(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("PastPayroll_Form"));
    setWindowTitle(QStringLiteral("Payroll"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(720, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lbTitle = new QLabel(QStringLiteral("9999"), this);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setMinimumHeight(48);
    lbTitle->setStyleSheet(QStringLiteral("background: rgb(171, 171, 171); color: white; font-weight: bold; font-size: 24px; border: 2px solid rgb(120, 120, 120); padding-left: 6px;"));
    layout->addWidget(lbTitle);
    auto* months = new QHBoxLayout;
    months->setContentsMargins(12, 6, 12, 6);
    months->setSpacing(14);
    // The labels are added in month order, so a label's index in FMonths is its month, with 0 for
    // "Opening". They start disabled and stay so until the presenter has read the year.
    for (int i = 0; i <= 12; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Month%1").arg(i));
        l->setProperty("Caption", i == 0 ? QStringLiteral("Opening") : QLocale(QLocale::English).monthName(i));
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        l->setTextInteractionFlags(Qt::TextBrowserInteraction);
        l->setCursor(Qt::PointingHandCursor);
        PastPayrollLabelEnabled(l, false);
        months->addWidget(l);
        FMonths.push_back(l);
    }
    months->addStretch(1);
    layout->addLayout(months);
    ListView1 = new TGroupArrangeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    layout->addWidget(ListView1, 1);
    // The size set above becomes the smallest the form can be given.
    setMinimumSize(size());
}

QLabel* TPastPayroll_Form::MonthLabel(int month) const
{
    // Null for a number outside 0 to 12. The sign is tested first, since a negative number cast to
    // size_t would become huge.
    return month >= 0 && size_t(month) < FMonths.size() ? FMonths[size_t(month)] : nullptr;
}

// Takes the first matching tile in view order and stops. With no match the selection and the focus
// stay as they were. The match relies on each run's tile carrying its month as a number under
// "Month".
void TCommand_SelectMonth::DoExecute()
{
    const TGroups& groups = FView->Groups();
    // The opening group stands first; the months follow it.
    for (size_t g = 1; g < groups.size(); ++g)
        for (size_t i = 0; i < groups[g].Items.size(); ++i)
            if (groups[g].Items[i].InfoText(QStringLiteral("Month")).toInt() == FMonth) {
                FView->Select(int(g), int(i));
                if (QListWidget* list = FView->GroupList(int(g))) {
                    list->setFocus();
                    list->scrollToItem(list->item(int(i)));
                }
                return;
            }
}

TPastPayroll_Presenter::TPastPayroll_Presenter(TPastPayroll_Form* form, int year)
    : FForm(form)
    , FYear(year)
{
    FForm->setWindowTitle(QStringLiteral("Payroll %1").arg(year));
    FForm->lbTitle->setText(QString::number(year));
    // A delete or a retitle made through the tiles comes back here, so the tiles and the month
    // labels are both brought up to date.
    FController = std::make_shared<TOpenPayroll_Controller>([this] { Refresh(); });
    FForm->Tiles()->SetController(FController);
    for (int i = 0; i <= 12; ++i) {
        auto command = std::make_shared<TCommand_SelectMonth>(QStringLiteral("Month%1").arg(i), i, FForm->Tiles());
        QLabel* label = FForm->MonthLabel(i);
        QObject::connect(label, &QLabel::linkActivated, label, [command] { TDialogs::Guard([command] { command->Execute(); }); });
        command->Subscribe([command, label] { PastPayrollLabelEnabled(label, command->IsEnabled()); });
        FCommands.push_back(std::move(command));
    }
    // Last, because Refresh goes through FCommands and their labels.
    Refresh();
}

void TPastPayroll_Presenter::Refresh()
{
    // The stamp is taken before the rows are read, so a write that falls between the two is seen
    // as a change at the next check and not missed.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        FStamp = TRowsStamp(*broker, TPayroll_GroupsCreator::Tables());
    TPastPayroll_GroupsCreator creator(FYear);
    FForm->Tiles()->Fill(creator);
    // The opening tile always stands; "Opening" is offered only while the
    // year has opening balances.
    std::vector<bool> has(13, false);
    for (const TGroup& g : FForm->Tiles()->Groups())
        for (const TGroupItem& item : g.Items) {
            // Only the opening tile's caption decides has[0]: "0 transactions" leaves it false, "3
            // transactions" sets it.
            const int month = item.InfoText(QStringLiteral("Month")).toInt();
            if (month >= 1 && month <= 12)
                has[size_t(month)] = true;
            else if (month == 0 && !item.Caption.startsWith(QLatin1String("0 ")))
                has[0] = true;
        }
    for (const auto& command : FCommands) {
        command->SetEnabled(has[size_t(command->Month())]);
        // The label is painted here too, so it is right even where the command's state did not
        // change.
        PastPayrollLabelEnabled(FForm->MonthLabel(command->Month()), command->IsEnabled());
    }
}

void TPastPayroll_Presenter::CheckRows()
{
    if (FStamp.Changed())
        Refresh();
}

QWidget* TPastPayroll_Presenter::Open(int year)
{
    std::unique_ptr<QWidget> widget(TFormFactoryCatalog::New(QStringLiteral("Payroll.Past.Open.Form"), nullptr));
    // The cast gives null both for a form that was not made and for one of another class, so one
    // test covers both.
    auto* form = dynamic_cast<TPastPayroll_Form*>(widget.get());
    if (!form)
        throw EUserError(QStringLiteral("Payroll.Past.Open.Form is not in this build."));
    // The presenter reads the year as it is made and may throw. Until the release below the
    // unique_ptr still owns the form, so a failed read destroys it and nothing half built is
    // shown.
    new TPastPayrollKeeper(form, std::make_unique<TPastPayroll_Presenter>(form, year));
    widget.release();
    // The year is part of the key, so 2022 and 2023 are separate documents.
    return TAppDocuments::Show(QStringLiteral("Payroll.Past.Open.Form.%1").arg(year), form);
}
