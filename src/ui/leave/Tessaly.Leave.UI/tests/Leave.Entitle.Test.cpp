// The yearly entitlement run and the entitlement grid over the company,
// whose default leave group carries the shipped annual and medical leave
// policies with the entitlement processor: a year without rows processed at
// once and its grid opened, a processed year asked about (open as it stands,
// overwrite, or neither), another user's run of the year refused, and
// Calculate and Clear on the selected rows only.

#include "Leave.UI.Fixture.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <chrono>
#include <cstring>
#include <thread>
#include <QtWidgets/QSpinBox>

#include "DIY.Scripts.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Entitle.fm.h"
#include "Leave.Processor.fm.h"
#include "Payroll.ResStr.Leave.h"
#include "Report.FormSet.Screens.h"
#include "Script.Resource.h"

namespace {

class LeaveEntitle : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        // The default leave group computes with the shipped scripts a new
        // company keeps.
        Seed->Db->Execute("DELETE FROM LV_ENTITLE WHERE EntitleYear = 2027");
        Processor = std::make_unique<TfmLeaveProcessor>();
        Processor->Year()->setValue(2027);
    }
    void TearDown() override
    {
        Opened.reset();
        Processor.reset();
        Seed->Db->Execute("DELETE FROM LV_ENTITLE WHERE EntitleYear = 2027");
        Seed->Db->Execute("UPDATE HR_EMP SET LeaveGroup = '----', IsActive = 1");
        Seed->Db->Execute("DELETE FROM LV_GROUP_DTL WHERE Code = 'NOSCR'");
        Seed->Db->Execute("DELETE FROM LV_GROUP WHERE Code = 'NOSCR'");
        LeaveScreens::TearDown();
    }
    TGridFormSet* Process()
    {
        Processor->btnProcessClick();
        Opened.reset(Processor->Opened());
        return dynamic_cast<TGridFormSet*>(Opened.get());
    }
    static QString Stored(const char* code)
    {
        return Rows("SELECT LeaveType, Days FROM LV_ENTITLE WHERE EntitleYear = 2027 AND Code = ? ORDER BY LeaveType", { QString::fromLatin1(code) });
    }
    // "code:AL/BF/MC" of the grid's rows, as shown.
    static QString Grid(TGridFormSet* set)
    {
        QStringList out;
        TGridModel* m = set->Model();
        for (int r = 0; r < m->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->Column(c).Visible && m->Column(c).FieldName != QLatin1String("Code") && m->Column(c).FieldName != QLatin1String("Name"))
                    cells << m->DisplayText(r, c);
            out << m->Value(r, QStringLiteral("Code")).AsString() + u':' + cells.join(u'/');
        }
        return out.join(u',');
    }
    std::unique_ptr<TfmLeaveProcessor> Processor;
    std::unique_ptr<QWidget> Opened;
};

// A year without rows is processed without asking, for every employee, and
// its grid opens: a column per entitled type, "BF" beside the type that
// carries days forward.
TEST_F(LeaveEntitle, AYearWithoutRowsIsProcessedAtOnceAndItsGridOpens)
{
    EXPECT_EQ(Processor->windowTitle(), "Leave Entitlement Processor");
    EXPECT_EQ(Processor->Year()->minimum(), 1900);
    EXPECT_EQ(Processor->Year()->maximum(), 9999);
    // The page says what it does, its year box the size of a year.
    auto* box = Processor->findChild<QGroupBox*>(QStringLiteral("gbPosting"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title().trimmed(), QStringLiteral("Leave Entitlement"));
    EXPECT_EQ(Processor->Year()->font().pointSize(), Processor->font().pointSize());
    EXPECT_LT(Processor->Year()->width(), 150);
    TOffscreenKit::SavePng(Processor.get(), QStringLiteral("Leave.Processor"), QSize(520, 260));
    TGridFormSet* set = Process();
    ASSERT_TRUE(set);
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
    EXPECT_EQ(set->windowTitle(), "Leave Entitlement - 2027");
    EXPECT_FALSE(Stored("E1").isEmpty());
    EXPECT_TRUE(Stored("E1").contains(u"AL,")) << Stored("E1").toStdString();
    auto* form = dynamic_cast<TLeave_Entitle_fm*>(set->MainForm());
    ASSERT_TRUE(form);
    QStringList captions;
    for (const auto& c : set->Model()->Columns())
        if (c.Visible)
            captions << c.Title();
    EXPECT_EQ(captions, QStringList({ "Code", "Name", "AL", "BF", "MC" }));
    EXPECT_EQ(set->Model()->RowCount(), 3);
}

// The form's columns and the employee's further ones reach the grid in one
// reset: each reset of a grid of every employee lays out its headers again.
TEST_F(LeaveEntitle, TheGridTakesItsColumnsAndTheEmployeesInOneReset)
{
    TGridFormSet* set = Process();
    ASSERT_TRUE(set);
    auto* form = dynamic_cast<TLeave_Entitle_fm*>(set->MainForm());
    ASSERT_TRUE(form);
    const auto fields = [set] {
        QStringList out;
        for (const auto& c : set->Model()->Columns())
            out << c.FieldName + (c.Visible ? u'+' : u'-');
        return out;
    };
    const QStringList before = fields();
    // The employee's fields stand hidden for the user to show.
    EXPECT_TRUE(before.filter(QRegularExpression(QStringLiteral("^Employee\\..+-$"))).size() > 0) << before.join(u' ').toStdString();
    int resets = 0;
    QObject::connect(set->Model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    form->SetGridFormSet(*set);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(set->Grid()->Table()->horizontalHeader()->count(), set->Model()->columnCount());
}

// A processed year asks: closed, nothing; Open, the grid as stored; Overwrite,
// the year processed again and opened.
TEST_F(LeaveEntitle, AProcessedYearAsksWhetherToOpenOrOverwrite)
{
    ASSERT_TRUE(Process());
    const QString first = Stored("E1");
    Seed->Db->Execute("UPDATE LV_ENTITLE SET Days = 99 WHERE EntitleYear = 2027 AND Code = 'E1' AND LeaveType = 'AL'");
    Dialogs->Answer(-1);
    EXPECT_FALSE(Process());
    ASSERT_EQ(Dialogs->Choices().size(), 1u);
    EXPECT_EQ(Dialogs->Choices().front(), QStringList({ "Open", "Overwrite" }));
    EXPECT_EQ(Dialogs->Texts().back(), "Selected year 2027 has been processed. Please select an option.");
    Dialogs->Answer(0);
    TGridFormSet* open = Process();
    ASSERT_TRUE(open);
    EXPECT_TRUE(Stored("E1").contains(u"AL,99"));
    EXPECT_TRUE(Grid(open).contains(u"E1:99.00/")) << Grid(open).toStdString();
    Dialogs->Answer(1);
    ASSERT_TRUE(Process());
    EXPECT_EQ(Stored("E1"), first);
}

// Processed again, or opened from Open Leave, the year's grid takes the
// place of the one open: one document of the year, the latest run's.
TEST_F(LeaveEntitle, TheYearsGridOpenedAgainTakesThePlaceOfTheOneOpen)
{
    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    TMDIDocumentHost host(&area);
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(host));
    const auto documents = [&] {
        TOffscreenKit::ProcessEvents();
        return host.Documents().filter(QStringLiteral("Leave.Entitle.Form.2027")).size();
    };
    Processor->btnProcessClick();
    EXPECT_EQ(documents(), 1);
    Dialogs->Answer(1); // Overwrite
    Processor->btnProcessClick();
    EXPECT_EQ(documents(), 1);
    EXPECT_EQ(host.Find(QStringLiteral("Leave.Entitle.Form.2027")), Processor->Opened());
    Dialogs->Answer(0); // Open
    Processor->btnProcessClick();
    EXPECT_EQ(documents(), 1);
    TAppDocuments::SetCurrent(nullptr);
}

// Clear and Calculate touch the selected rows only; with none selected,
// Clear does nothing and Calculate takes every row in view; the values
// stay in the grid until saved.
TEST_F(LeaveEntitle, CalculateAndClearWorkOnTheSelectedRowsElseCalculateOnEveryRow)
{
    TGridFormSet* set = Process();
    ASSERT_TRUE(set);
    auto* form = dynamic_cast<TLeave_Entitle_fm*>(set->MainForm());
    ASSERT_TRUE(form);
    const QString computed = Grid(set);
    set->Grid()->SelectRows({});
    form->btnClearEntitleClick();
    EXPECT_EQ(Grid(set), computed);
    EXPECT_EQ(set->Mode(), TFormSetMode::Browse);

    set->Grid()->SelectRows({ 0, 1 });
    form->btnClearEntitleClick();
    const QStringList cleared = Grid(set).split(u',');
    EXPECT_EQ(cleared[0], "E1:0.00/0.00/0.00");
    EXPECT_EQ(cleared[1], "E2:0.00/0.00/0.00");
    EXPECT_EQ(cleared[2], computed.split(u',')[2]);
    set->Grid()->SelectRows({ 0 });
    form->edCalcEntitleClick();
    EXPECT_EQ(Grid(set).split(u',')[0], computed.split(u',')[0]);
    EXPECT_EQ(Grid(set).split(u',')[1], "E2:0.00/0.00/0.00");
    set->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(set, QStringLiteral("Leave.Entitle"));
    // Not written until saved.
    EXPECT_FALSE(Stored("E2").isEmpty());
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
    // A type of no days left is no row.
    EXPECT_EQ(Stored("E2"), "");
    EXPECT_EQ(Stored("E1"), Stored("E3"));

    set->Grid()->SelectRows({});
    form->edCalcEntitleClick();
    EXPECT_EQ(Grid(set), computed);
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
}

// The rows Calculate leaves are named with the reason and where to mend
// it: no leave group, a group whose entitled type has no scripts (the days
// typed stay), an employee no longer active.
TEST_F(LeaveEntitle, CalculateSaysWhichRowsItLeftAndWhy)
{
    TGridFormSet* set = Process();
    ASSERT_TRUE(set);
    auto* form = dynamic_cast<TLeave_Entitle_fm*>(set->MainForm());
    ASSERT_TRUE(form);
    const QStringList computed = Grid(set).split(u',');
    set->Grid()->SelectRows({ 0, 1, 2 });
    form->btnClearEntitleClick();
    Seed->Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'NOSCR', 'Unset', 0, 1, 0)",
        { Seed->Db->NextValue("LV_GROUP") });
    for (const char* type : { "AL", "MC" })
        Seed->Db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, CalcEntitle, RowVer) VALUES (?, 'NOSCR', ?, ?, 0)",
            { Seed->Db->NextValue("LV_GROUP_DTL"), QString::fromLatin1(type),
                QString::fromLatin1(std::strcmp(type, "MC") == 0 ? "{5E938321-2F20-4E85-8216-2629DCACFC75}" : "") });
    Seed->Db->Execute("UPDATE HR_EMP SET LeaveGroup = 'GONE' WHERE Code = 'E1'");
    Seed->Db->Execute("UPDATE HR_EMP SET LeaveGroup = 'NOSCR' WHERE Code = 'E2'");
    Seed->Db->Execute("UPDATE HR_EMP SET IsActive = 0 WHERE Code = 'E3'");
    set->Grid()->SelectRows({});
    form->edCalcEntitleClick();
    EXPECT_EQ(Grid(set), "E1:0.00/0.00/0.00,E2:0.00/0.00/0.00,E3:0.00/0.00/0.00");
    const auto name = [&](int row) { return set->Model()->Value(row, QStringLiteral("Name")).AsString().trimmed(); };
    const QString who1 = name(0).isEmpty() ? "E1" : "E1 " + name(0), who2 = name(1).isEmpty() ? "E2" : "E2 " + name(1),
                  who3 = name(2).isEmpty() ? "E3" : "E3 " + name(2);
    EXPECT_EQ(Dialogs->Texts(), QStringList({ QStringList({ FormatResString(rc_LeaveEntitlementNotCalculatedFor, { 3, 3 }),
                                                FormatResString(rc_LeaveEntitlementGapNoLeaveGroup, { who1 }),
                                                FormatResString(rc_LeaveEntitlementGapNoScript, { who2, "NOSCR", "AL, MC" }),
                                                FormatResString(rc_LeaveEntitlementGapNotActive, { who3, 2027 }) })
                                                  .join(u'\n') }));
    EXPECT_NE(computed[0], "E1:0.00/0.00/0.00");
}

// Another user's run of the year holds it: the screen's run waits for it,
// is then told once that the year is in process by another user, and opens
// nothing.
TEST_F(LeaveEntitle, ASecondRunOfTheYearIsToldItIsInProcessByAnotherUser)
{
    const IDBConnectionPtr other = Seed->Connect();
    auto t = other->StartTransaction();
    other->Execute(QStringLiteral("UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES (?, 1, '2027', 0) MATCHING (RName)"),
        { QStringLiteral("Leave.Entitlement.Run.2027") });
    std::thread finish([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        t->Commit();
    });
    Processor->ProcessButton()->click();
    finish.join();
    other->Close();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ FormatResString(rc_LeaveEntitlementInProcessByAnotherUser, { 2027 }) }));
    EXPECT_FALSE(Processor->Opened());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_ENTITLE WHERE EntitleYear = 2027"), "0");
}

TEST(LeaveEntitleIndex, TheListsDecodeAndTheFieldIndexMatchesExactly)
{
    const QString fields = QString::fromLatin1(QByteArray("4=AL\r\n8=MC\r\n11=X.1\r\n").toBase64());
    const TLeaveEntitleIndex f = TLeave_Entitle_fm::Decode(fields);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2], (std::pair<QString, QString>("11", "X.1")));
    for (const auto& [type, index] : { std::pair { "AL", 4 }, std::pair { "MC", 8 }, std::pair { "X.1", 11 }, std::pair { "al", -1 }, std::pair { "UL", -1 } })
        EXPECT_EQ(TLeave_Entitle_fm::GetFieldIndex(f, QLatin1String(type)), index) << type;
    EXPECT_TRUE(TLeave_Entitle_fm::Decode(QString()).empty());
}

} // namespace
