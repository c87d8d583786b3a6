// A work session entered with clock times is stored as the minutes the rest
// of time attendance works with: saved through the work-session binding of
// the suites' company and read back by its code. The second session crosses
// midnight.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "TA.BO.Intf.h"
#include "TA.Session.h"
#include "TA.TestCase.h"

namespace {

struct TSessionClock {
    int Hour, Minute;
};

struct TSessionSaveCase {
    std::string Name;
    QString Code, Description;
    TSessionClock WorkStart;
    int LateIn, EarlyOut;
    TSessionClock WorkEnd;
    TSessionClock Breaks[3][2]; // start, end
    // Expected.
    int WorkDuration;
    int BreakStart[3], BreakDuration[3];
};

void PrintTo(const TSessionSaveCase& c, std::ostream* os)
{
    *os << c.Name;
}

TDateTime SessionClock(TSessionClock c) { return TASession::TimeOfDay(c.Hour, c.Minute); }

// The clock times as a screen gives them: on a date, of which only the time
// counts.
TDateTime SessionClockOnADay(TSessionClock c) { return TDateTime::EncodeDateTime(2022, 1, 1, c.Hour, c.Minute, 0); }

class TTestCase_OPF_TA_Session : public ::testing::TestWithParam<TSessionSaveCase> {
protected:
    IBOBindingPtr Binding()
    {
        const auto broker = TDataSnapBroker::New(TATestCase::Company(), TDataSnapSession::Open(TATestCase::Company(), QStringLiteral("ADMIN")));
        auto b = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("TA.WorkSession.OPF"));
        EXPECT_TRUE(b != nullptr);
        return b;
    }
};

TEST_P(TTestCase_OPF_TA_Session, Check)
{
    const TSessionSaveCase& c = GetParam();
    const auto binding = Binding();
    ASSERT_TRUE(binding);
    const auto session = IntfCast<IBO_TA_Session>(binding->Append());
    session->SetCode(c.Code);
    session->SetDescription(c.Description);
    session->SetWorkStart(SessionClock(c.WorkStart));
    session->SetLateInBuffer(c.LateIn);
    session->SetEarlyOutBuffer(c.EarlyOut);
    session->SetValues(QStringLiteral("WorkEnd"), TValueDate::New(SessionClock(c.WorkEnd)));
    for (int n = 0; n < 3; ++n) {
        session->SetValues(QStringLiteral("BreakStartTime%1").arg(n + 1), TValueDate::New(SessionClockOnADay(c.Breaks[n][0])));
        session->SetValues(QStringLiteral("BreakEndTime%1").arg(n + 1), TValueDate::New(SessionClockOnADay(c.Breaks[n][1])));
    }
    binding->Save();

    const auto reading = Binding();
    reading->Params() = TDBParams();
    reading->Params().Set(QStringLiteral("Code"), TVariant(c.Code));
    const auto stored = IntfCast<IBO_TA_Session>(reading->Load());
    EXPECT_EQ(stored->GetCode(), c.Code);
    EXPECT_EQ(stored->GetDescription(), c.Description);
    EXPECT_EQ(stored->GetWorkStart(), SessionClock(c.WorkStart));
    EXPECT_EQ(stored->GetWorkDuration(), c.WorkDuration);
    EXPECT_EQ(stored->GetLateInBuffer(), c.LateIn);
    EXPECT_EQ(stored->GetEarlyOutBuffer(), c.EarlyOut);
    EXPECT_EQ(stored->GetBreakStart1(), c.BreakStart[0]);
    EXPECT_EQ(stored->GetBreakDuration1(), c.BreakDuration[0]);
    EXPECT_EQ(stored->GetBreakStart2(), c.BreakStart[1]);
    EXPECT_EQ(stored->GetBreakDuration2(), c.BreakDuration[1]);
    EXPECT_EQ(stored->GetBreakStart3(), c.BreakStart[2]);
    EXPECT_EQ(stored->GetBreakDuration3(), c.BreakDuration[2]);
}

// From 20:30 the minutes run on past midnight: 06:30 is 600 minutes on and
// a break at 01:00 starts 270 minutes in.
INSTANTIATE_TEST_SUITE_P(ta, TTestCase_OPF_TA_Session,
    ::testing::Values(TSessionSaveCase { "Test_Save", "TA.S01", "TA S01", { 8, 30 }, 15, 15, { 17, 30 },
                          { { { 10, 30 }, { 10, 45 } }, { { 13, 0 }, { 14, 0 } }, { { 16, 0 }, { 16, 20 } } }, 540, { 120, 270, 450 }, { 15, 60, 20 } },
        TSessionSaveCase { "Test_Save_CrossDay", "TA.S02", "TA S02", { 20, 30 }, 0, 0, { 6, 30 },
            { { { 22, 30 }, { 22, 45 } }, { { 1, 0 }, { 2, 0 } }, { { 4, 0 }, { 4, 20 } } }, 600, { 120, 270, 450 }, { 15, 60, 20 } }),
    TCaseName());

} // namespace
