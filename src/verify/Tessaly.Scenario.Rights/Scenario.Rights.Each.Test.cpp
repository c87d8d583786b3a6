// Every right of the rights tree alone, on a company the program made with
// a month paid: a user holding only that right signs in (on a server, as
// himself) and runs every command the right guards as its menu item does,
// a report with the month's run, a list with its first record opened; what
// each shows is what the administrator's run of it shows, and nothing he
// is told is a refusal of the company's database. A user holding no right
// at all runs every command no right guards, and each guarded one refuses
// him in words before its screen opens.

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <map>

#include "App.Command.h"
#include "App.Users.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Rights.Users.h"
#include "Scenario.Screens.h"

namespace {

// The start of what the company's database says when it refuses a user
// what his rights do not reach, and when it ended his connection.
const QString kDatabaseRefused = QStringLiteral("Your rights in this company do not reach this");
const QString kConnectionEnded = QStringLiteral("The office's administrator changed your rights");

// A list a screen showed: its columns' fields and its rows' texts.
struct TEachList {
    QStringList Fields;
    std::vector<QStringList> Rows;
};

// What a command showed: the lists and boxes of the screens it opened, by
// their names, and what the user was told.
struct TEachShown {
    bool Ran = false;
    QString Refusal; // the command's own refusal, in words
    std::map<QString, TEachList> Lists;
    QStringList Boxes;
    QStringList Told;
};

// The columns a user's rights withhold from a list he may open (the
// employees' wages from a user outside payroll).
const QStringList kWithheld = { QStringLiteral("Wages") };

void EachFigures(QWidget* document, TEachShown& shown)
{
    for (TGridView* grid : document->findChildren<TGridView*>()) {
        TGridModel* m = grid->Model();
        // A look-up's drop-down lists the codes of its box, not the screen's.
        if (!m || grid->objectName() == QLatin1String("LookupGridView"))
            continue;
        TEachList list;
        for (int c = 0; c < m->columnCount(); ++c)
            list.Fields << m->Column(c).FieldName;
        for (int r = 0; r < m->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->DisplayText(r, c);
            list.Rows.push_back(cells);
        }
        // Lists of one name (the lists a screen makes as they are first
        // shown come in any order) are told apart by their columns.
        shown.Lists[grid->objectName() + u':' + list.Fields.join(u',')] = list;
    }
    for (QLineEdit* box : document->findChildren<QLineEdit*>()) {
        const QString name = box->objectName().startsWith(QLatin1String("qt_")) && box->parentWidget() ? box->parentWidget()->objectName() : box->objectName();
        if (!name.isEmpty() && !box->text().isEmpty())
            shown.Boxes << name + u'=' + box->text();
    }
    shown.Boxes.sort();
}

// How the user's lists differ from the administrator's: a list missing or
// more, a row or a figure not his; a column the user's rights withhold
// (missing from his list) is left out of the figures.
QString EachDiffer(const TEachShown& boss, const TEachShown& his)
{
    QStringList out;
    std::map<QString, TEachList> mine;
    for (const auto& [key, list] : his.Lists)
        mine[key.section(u':', 0, 0)] = list;
    if (his.Lists.size() != boss.Lists.size())
        out << QStringLiteral("%1 lists, the administrator's %2").arg(his.Lists.size()).arg(boss.Lists.size());
    for (const auto& [key, list] : boss.Lists) {
        const QString name = key.section(u':', 0, 0);
        const auto found = mine.find(name);
        if (found == mine.end()) {
            out << QStringLiteral("no list %1").arg(name);
            continue;
        }
        const TEachList& seen = found->second;
        if (seen.Rows.size() != list.Rows.size()) {
            out << QStringLiteral("%1: %2 rows, the administrator's %3").arg(name).arg(seen.Rows.size()).arg(list.Rows.size());
            continue;
        }
        for (int c = 0; c < list.Fields.size(); ++c) {
            const int at = int(seen.Fields.indexOf(list.Fields[c]));
            if (at < 0) {
                if (!kWithheld.contains(list.Fields[c]))
                    out << QStringLiteral("%1: no column %2").arg(name, list.Fields[c]);
                continue;
            }
            for (size_t r = 0; r < list.Rows.size(); ++r)
                if (seen.Rows[r][at] != list.Rows[r][c]) {
                    out << QStringLiteral("%1 row %2 %3: %4, the administrator's %5").arg(name).arg(r).arg(list.Fields[c], seen.Rows[r][at], list.Rows[r][c]);
                    break;
                }
        }
    }
    if (his.Boxes != boss.Boxes)
        out << QStringLiteral("boxes %1, the administrator's %2").arg(his.Boxes.join(u' '), boss.Boxes.join(u' '));
    if (his.Told != boss.Told)
        out << QStringLiteral("told %1, the administrator %2").arg(his.Told.join(QLatin1String(" | ")), boss.Told.join(QLatin1String(" | ")));
    return out.join(QLatin1String("; "));
}

// Runs the command as its menu item does; a report is run for the month's
// run where it asks for one, a list opens its first record.
TEachShown EachRun(const TScenarioCompany& company, const QString& command, int64_t run)
{
    TEachShown shown;
    const int toldBefore = int(company.Dialogs().Texts().size());
    const std::vector<QWidget*> before = company.Documents();
    const TCommandResult result = TCommandRegistry::Application().Execute(command, TAppDocuments::Current());
    shown.Ran = result.Outcome == TCommandOutcome::Done || result.Outcome == TCommandOutcome::Nothing;
    if (!shown.Ran)
        shown.Refusal = result.Message;
    TOffscreenKit::ProcessEvents();
    for (QWidget* document : company.Documents()) {
        if (std::find(before.begin(), before.end(), document) != before.end())
            continue;
        try {
            if (auto* window = qobject_cast<TReportWindow*>(document)) {
                if (QWidget* pf = window->ReportRun().ParamForm())
                    if (auto* process = pf->findChild<TLookupEdit*>(QStringLiteral("edProcess")))
                        process->SetValue(QString::number(run));
                window->Run();
                TOffscreenKit::ProcessEvents();
            } else if (auto* list = qobject_cast<TClassicFormSet*>(document)) {
                if (list->BrowseGrid() && list->BrowseGrid()->Model() && list->BrowseGrid()->Model()->RowCount() > 0) {
                    list->OpenFocusedEntry();
                    TOffscreenKit::ProcessEvents();
                }
            }
        } catch (const std::exception& e) {
            shown.Told << QString::fromUtf8(e.what());
        }
        EachFigures(document, shown);
        delete document;
        TOffscreenKit::ProcessEvents();
    }
    const QStringList told = company.Dialogs().Texts();
    shown.Told += told.mid(toldBefore);
    return shown;
}

// Every command of the program's registry a menu item or tile runs, with
// the right that guards it (none: every user runs it).
std::vector<std::pair<QString, QString>> EachCommands()
{
    std::vector<std::pair<QString, QString>> commands;
    for (const ICommandPtr& command : TCommandRegistry::Application().Commands()) {
        const TCommandKind kind = command->GetKind();
        if (kind == TCommandKind::Group || kind == TCommandKind::Action)
            continue;
        const auto* guarded = dynamic_cast<const TCommand_Right*>(command.get());
        commands.emplace_back(command->GetGuid(), guarded ? guarded->Right().toUpper() : QString());
    }
    return commands;
}

bool EachRefusedByTheDatabase(const QStringList& told)
{
    for (const QString& text : told)
        if (text.contains(kDatabaseRefused) || text.contains(kConnectionEnded) || text.contains(QLatin1String("no permission")))
            return true;
    return false;
}

} // namespace

TEST(ScenarioEachRight, EachRightAloneRunsWhatItGuardsAsTheAdministratorSeesIt)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(3);
    TScenarioPendingItem bonus;
    bonus.Employee = employees[2];
    bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
    bonus.Amount = Currency::FromUnits(1000);
    bonus.Description = QStringLiteral("Bonus");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
    company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);

    const std::vector<std::pair<QString, QString>> commands = EachCommands();
    ASSERT_GT(commands.size(), 100u);
    // What the administrator's run of each command shows.
    std::map<QString, TEachShown> administrators;
    for (const auto& [command, right] : commands) {
        administrators[command] = EachRun(company, command, run);
    }

    std::vector<const TAccessRightItem*> rights;
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items())
        if (!item.Denial && item.Rights != 0 && item.ID.compare(TAppUsers::MaintainRight(), Qt::CaseInsensitive) != 0)
            rights.push_back(&item);
    ASSERT_GT(rights.size(), 50u);
    std::map<const TAccessRightItem*, QString> userOf;
    for (const TAccessRightItem* item : rights) {
        const QString user = QStringLiteral("R%1").arg(userOf.size() + 1, 3, 10, QLatin1Char('0'));
        userOf[item] = user;
        RightsAddUserHolding(company, user, { item->ID });
    }
    RightsAddUser(company, QStringLiteral("NOBODY"), {});

    QStringList refused, differ, notRun;
    int ran = 0;
    const auto check = [&](const QString& who, const QString& command, const TEachShown& his) {
        const TEachShown& boss = administrators.at(command);
        const QString caption = TCommandRegistry::Application().Caption(command);
        if (EachRefusedByTheDatabase(his.Told))
            refused << QStringLiteral("%1, %2 (%3): %4").arg(who, caption, command, his.Told.join(QLatin1String(" | ")));
        else if (!his.Ran && (boss.Ran || his.Refusal != boss.Refusal))
            notRun << QStringLiteral("%1, %2 (%3): %4").arg(who, caption, command, his.Refusal);
        else if (const QString how = EachDiffer(boss, his); !how.isEmpty())
            differ << QStringLiteral("%1, %2 (%3): %4").arg(who, caption, command, how.left(600));
        ++ran;
    };
    for (const TAccessRightItem* item : rights) {
        company.SignIn(userOf.at(item), kFirst, kOwn);
        for (const auto& [command, right] : commands)
            if (right == item->ID.toUpper())
                check(QStringLiteral("%1 - %2").arg(item->Group, item->Caption), command, EachRun(company, command, run));
    }
    company.SignIn(QStringLiteral("NOBODY"), kFirst, kOwn);
    // The statute's SOCSO schedule as he sees it: the wage bands of March
    // 2024, the first from 0.01 to 30.00 (employer 0.40, employee 0.10).
    if (QWidget* socso = TScenarioScreens::Run(company, QStringLiteral("{ED87B36D-B375-44EA-AA6A-0DB9D66CACCD}"))) {
        TOffscreenKit::SavePng(socso, QStringLiteral("EachRight.NoRight.SOCSO.Table"));
        auto* bands = socso->findChild<TGridView*>(QStringLiteral("btv"));
        ASSERT_TRUE(bands && bands->Model() && bands->Model()->RowCount() > 0);
        EXPECT_EQ(bands->Model()->DisplayText(0, 0) + u' ' + bands->Model()->DisplayText(0, 1) + u' ' + bands->Model()->DisplayText(0, 2) + u' '
                + bands->Model()->DisplayText(0, 3),
            QStringLiteral("0.01 30.00 0.40 0.10"));
        delete socso;
    } else {
        ADD_FAILURE() << "no SOCSO schedule opened";
    }
    QStringList openedUnguarded;
    for (const auto& [command, right] : commands) {
        if (right.isEmpty()) {
            check(QStringLiteral("no right"), command, EachRun(company, command, run));
            continue;
        }
        const std::vector<QWidget*> before = company.Documents();
        const TCommandResult result = TCommandRegistry::Application().Execute(command, TAppDocuments::Current());
        TOffscreenKit::ProcessEvents();
        if (result.Outcome != TCommandOutcome::Refused || company.Documents() != before
            || result.Message != FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) }))
            openedUnguarded << QStringLiteral("%1 (%2): %3").arg(TCommandRegistry::Application().Caption(command), command, result.Message);
    }
    EXPECT_GT(ran, 100);
    EXPECT_TRUE(refused.isEmpty()) << refused.size() << " refused by the database:\n" << refused.join(u'\n').toStdString();
    EXPECT_TRUE(notRun.isEmpty()) << notRun.size() << " did not run:\n" << notRun.join(u'\n').toStdString();
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " showed other than the administrator's:\n" << differ.join(u'\n').toStdString();
    EXPECT_TRUE(openedUnguarded.isEmpty()) << openedUnguarded.join(u'\n').toStdString();
}
