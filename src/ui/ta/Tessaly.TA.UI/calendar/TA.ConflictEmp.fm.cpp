/*
 * Lists schedule conflicts as rows of a check-box grid and hands back the new days of the rows the
 * user ticks. SetDatas copies the conflicts and builds the rows; the code cell of a row keeps the
 * employee code and the conflict's position in that employee's list, and Overwrite uses the pair
 * to find the conflict again. An item flag set while filling marks the rows that may be picked,
 * and both CheckAll and Overwrite go by it. SetDatas has to run before there is anything to pick,
 * and Selected is filled only by an Overwrite that succeeds.
 */
#include "TA.ConflictEmp.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Session.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "HR.Reads.h"

namespace {
// Used as column indexes, so the order must match the header labels set in the constructor.
enum TConflictColumn { ccCode, ccEmployee, ccOld, ccNew, ccRemark };
// Data role for the conflict's index within its employee's vector. The row number will not do,
// because rows run on across employees: if A has 2 conflicts and B has 1, B's conflict sits in row
// 2 but has index 0.
constexpr int kConflictRecNo = Qt::UserRole + 1;

QString ConflictDateTime(TDateTime t)
{
    return t.ToDateTime().toString(TDisplayFormat::DateTime());
}
} // namespace

TfmConflictEmp::TfmConflictEmp(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmConflictEmp"));
    setWindowTitle(QStringLiteral("Conflict Employees"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("There are conflicts between the newly created schedule with the existing schedule"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* pick = new QLabel(QStringLiteral("Select schedule to overwrite"), this);
    QFont bold = pick->font();
    bold.setBold(true);
    pick->setFont(bold);
    layout->addWidget(pick);
    FAll = new QCheckBox(QStringLiteral("All"), this);
    FAll->setObjectName(QStringLiteral("cbAll"));
    layout->addWidget(FAll);
    FGrid = new QTableWidget(0, 5, this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->setHorizontalHeaderLabels({ QStringLiteral("Code"), QStringLiteral("Employee"), QStringLiteral("Old Schedule"), QStringLiteral("New Schedule"),
        QStringLiteral("Remark") });
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::NoSelection);
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->setColumnWidth(ccCode, 110);
    FGrid->setColumnWidth(ccEmployee, 200);
    FGrid->setColumnWidth(ccOld, 200);
    FGrid->setColumnWidth(ccNew, 200);
    FGrid->setWordWrap(true);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QDialogButtonBox(this);
    auto* overwrite = buttons->addButton(QStringLiteral("Overwrite"), QDialogButtonBox::AcceptRole);
    overwrite->setObjectName(QStringLiteral("btnOverwrite"));
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnClose"));
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(overwrite, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Overwrite(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Bound to clicked, which setChecked does not emit, so the setChecked that ends CheckAll does
    // not start it again.
    connect(FAll, &QCheckBox::clicked, this, [this](bool on) { CheckAll(on); });
    layout->addWidget(buttons);
    resize(920, 480);
}

QString TfmConflictEmp::ScheduleText(const TCalendarDate& day)
{
    return QStringLiteral("%1\r\n%2 - %3").arg(day.SessionCode(), ConflictDateTime(day.WorkStart), ConflictDateTime(day.WorkEnd));
}

// Drops the earlier pick and the earlier rows first, so a second call starts afresh. Old and New
// must both be set in each conflict, since both are dereferenced.
void TfmConflictEmp::SetDatas(const TConflicts& datas, const IDataSnapBrokerPtr& brokerGiven)
{
    FDatas = datas;
    FSelected.clear();
    std::map<QString, QString> names;
    // The names are only shown, never used as keys: with neither a given broker nor a session
    // broker the map stays empty and the Employee column is blank.
    if (const IDataSnapBrokerPtr broker = brokerGiven ? brokerGiven : TAppSession::Broker())
        names = ReadEmployeeNames(*broker);
    const TDateTime today = TAppClock::Today();
    FGrid->setRowCount(0);
    for (const auto& [employee, conflicts] : FDatas)
        for (size_t i = 0; i < conflicts.size(); ++i) {
            const TWorkSchedule_Conflict& c = conflicts[i];
            const int row = FGrid->rowCount();
            FGrid->insertRow(row);
            // Only the date of the old start counts. With today 10 March, a shift from 9 March
            // 22:00 to 10 March 06:00 is past, while one that began on 10 March at 00:30 can still
            // be picked.
            const bool past = c.Old->WorkStart.DateOnly() < today;
            auto* code = new QTableWidgetItem(employee);
            code->setData(kConflictRecNo, int(i));
            code->setFlags(past ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            code->setCheckState(Qt::Unchecked);
            FGrid->setItem(row, ccCode, code);
            const auto it = names.find(employee);
            FGrid->setItem(row, ccEmployee, new QTableWidgetItem(it == names.end() ? QString() : it->second));
            for (const auto& [column, day] : { std::pair { ccOld, c.Old }, std::pair { ccNew, c.New } }) {
                auto* item = new QTableWidgetItem(ScheduleText(*day));
                item->setTextAlignment(Qt::AlignCenter);
                FGrid->setItem(row, column, item);
            }
            FGrid->setItem(row, ccRemark, new QTableWidgetItem(past ? LoadResString(rc_UnableToOverwriteSchedule) : QString()));
        }
    FGrid->resizeRowsToContents();
}

void TfmConflictEmp::CheckAll(bool on)
{
    for (int r = 0; r < FGrid->rowCount(); ++r)
        if (QTableWidgetItem* item = FGrid->item(r, ccCode); item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    FAll->setChecked(on);
}

void TfmConflictEmp::Overwrite()
{
    TSelected chosen;
    for (int r = 0; r < FGrid->rowCount(); ++r) {
        const QTableWidgetItem* item = FGrid->item(r, ccCode);
        // A past conflict cannot be picked, whatever its box says.
        if (item->checkState() != Qt::Checked || !(item->flags() & Qt::ItemIsUserCheckable))
            continue;
        const auto& conflicts = FDatas.at(item->text());
        chosen[item->text()].push_back(conflicts.at(size_t(item->data(kConflictRecNo).toInt())).New);
    }
    // Raised before FSelected is assigned, so an empty choice leaves the earlier selection as it
    // was and the dialog open.
    if (chosen.empty())
        RaiseResString(rc_SelectAtLeastOneEmployee);
    FSelected = std::move(chosen);
    accept();
}
