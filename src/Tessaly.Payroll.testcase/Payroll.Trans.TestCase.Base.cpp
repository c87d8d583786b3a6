// The scenario base the pay-run suites stand on: codes nobody else has, the
// request each kind of run fills, and the clean-up that removes what the
// scenario's runs left and nothing of anybody else's.

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include "Payroll.Trans.TestCase.h"

namespace {

TTestCompany& kBaseCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_ScenarioBase : public TTestCase_PaySheet {};

TEST_F(TTestCase_ScenarioBase, UniqueCodes)
{
    const struct {
        int Asked, Length;
    } cases[] = { { 20, 20 }, { 30, 30 }, { 32, 32 }, { 40, 32 }, { 0, 0 } };
    for (const auto& c : cases) {
        const QString code = TUniqueID_Provider::New(c.Asked);
        EXPECT_EQ(code.size(), c.Length) << c.Asked;
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(code).hasMatch()) << code.toStdString();
    }
    QSet<QString> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(TUniqueID_Provider::New(20));
    EXPECT_EQ(seen.size(), 500);
    EXPECT_EQ(FCode.size(), 30);
    EXPECT_EQ(FContribution.size(), 20);
}

} // namespace
