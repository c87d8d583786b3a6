#pragma once
// The database side of the verification packages: one throwaway company per
// test program, made when the program starts in a temporary folder of its
// own and removed when it ends, never a company somebody works in.
//
// The company is a new company database (TPayrollDB::Create, which refuses a
// file that exists) with the rows the suites assume and a new company lacks:
// the "SOCSO" and "EIS" allowance masters, the "HALF" frequency (days 1 to
// 15, half the contributions), the overtime flag on the default wages type
// (as a wages type made new has it), the shipped leave scripts on AL, MC and UL of
// the default leave group, and the shipped templates those rows and the
// net-pay rounding name, kept under their index GUIDs through the store of
// user scripts. The package's session works as "ADMIN" through a data broker
// over that company; today and the working date are pinned.
//
// A suite that removes rows it did not write (every pending item, every
// allowed-date range) first asks RequireThrowaway, which refuses any
// database this harness did not make.
//
// A suite that needs a company to itself (runs of every employee, records
// under fixed codes) sets up a TTestCompany of its own beside the program's:
// while it is set up it is the current company of the bindings, and its
// tear-down gives the program's company back and removes its folder with
// the file, never anything it did not make.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "DateTime.h"
#include "Options.h"
#include "Payroll.Seed.h"
#include "App.Clock.h"

class TTestCompany : public ::testing::Environment {
public:
    // The date the clock and the working date are pinned to while the
    // program runs.
    static TDateTime DefaultToday() { return TDateTime::EncodeDate(2024, 3, 15); }

    explicit TTestCompany(TDateTime today = DefaultToday());
    ~TTestCompany() override;
    void SetUp() override;
    void TearDown() override;

    // The program's company; a failed assertion when none is set up.
    static TTestCompany& Current();
    TDateTime Today() const { return FToday; }

    IDBConnectionPtr Db() const;
    IDataSnapBrokerPtr Broker() const { return FBroker; }
    TDataSnapSessionPtr Session() const { return FSession; }
    TPayrollSeed& Seed() const;
    QString DatabaseName() const;
    // The company's file on this machine; empty when none is set up.
    QString FilePath() const;

    // Refuses (EUserError) a connection to any database but a throwaway
    // company this harness made.
    static void RequireThrowaway(const IDBConnectionPtr& connection);

    // The number of rows of every table of the schema, by table name.
    static std::map<QString, int64_t> RowCounts(const IDBConnectionPtr& connection);

    // The GUIDs the shipped templates are kept under.
    static const char* const RoundingScript;      // Payroll.Rounding.pas
    static const char* const AnnualLeavePolicy;   // Leave.Entitlement.Policy.Annual.pas
    static const char* const MedicalLeavePolicy;  // Leave.Entitlement.Policy.Medical.pas
    static const char* const EntitlementProcessor; // Leave.Entitlement.Processor.pas
    static const char* const LeaveAmountScript;   // Leave.CalcAmount.pas

private:
    TDateTime FToday;
    TTestCompany* FPrevious = nullptr; // the company current before this one
    std::unique_ptr<TPayrollSeed> FSeed;
    std::unique_ptr<TAppClockOverride> FClock;
    TDataSnapSessionPtr FSession;
    IDataSnapBrokerPtr FBroker;
};

// Adds the program's company when the program starts; every unit that asks
// gets the same one.
TTestCompany& AddTestCompany(TDateTime today = TTestCompany::DefaultToday());

// Pins today and the session's working date for a scope and gives both back
// when it ends.
class TPinnedDate {
public:
    TPinnedDate(const TDataSnapSessionPtr& session, TDateTime date);
    ~TPinnedDate();
    TPinnedDate(const TPinnedDate&) = delete;
    TPinnedDate& operator=(const TPinnedDate&) = delete;

private:
    TAppClockOverride FClock;
    TDataSnapSessionPtr FSession;
    TDateTime FWorkingDate;
};

// Company options changed for a scope: each change remembers the value it
// replaced, and all are given back, last first, when the scope ends, also
// when a check fails half-way.
class TOptionsOverride {
public:
    explicit TOptionsOverride(IAppOptionsPtr options = TAppOptions::Current());
    ~TOptionsOverride();
    TOptionsOverride(const TOptionsOverride&) = delete;
    TOptionsOverride& operator=(const TOptionsOverride&) = delete;

    void SetRoundingPrecision(const QString& key, int precision);
    void SetDisplayFormat(const QString& key, const QString& format);
    void SetText(const QString& key, const QString& value);

private:
    IAppOptionsPtr FOptions;
    std::vector<std::function<void()>> FRestore;
};

// The step must raise an exception of class E; with a message given, that
// exact message. EXPECT_TRUE(Raises<EUserError>([&] { ... }, "text")).
template <class E = Exception>
::testing::AssertionResult Raises(const std::function<void()>& step, const QString& message = QString())
{
    try {
        step();
    } catch (const E& e) {
        if (message.isEmpty() || e.Message() == message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised \"" << e.Message().toStdString() << "\", not \"" << message.toStdString() << "\"";
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "raised another kind of exception: " << e.what();
    }
    return ::testing::AssertionFailure() << "raised nothing";
}

// An empty value given through generic field access: the field is left
// without a value.
class TValueNull : public TInterfacedObject, public virtual IValue {
public:
    static IValuePtr New() { return std::make_shared<TValueNull>(); }
    TVariant AsVariant() const override { return TVariant(); }
};

// Base of the database suites: the program's company and its broker, and
// the bindings a scenario reaches the data tiers through.
class TTestCase_OPF : public ::testing::Test {
protected:
    static IDataSnapBrokerPtr GetBroker() { return TTestCompany::Current().Broker(); }
    static IDBConnectionPtr GetDb() { return TTestCompany::Current().Db(); }

    // A binding of one record of the entity a catalog key names, over the
    // program's broker; a key no package serves raises.
    static IBOBindingPtr NewBinding(const QString& key);
    // A binding of several records, written together.
    static IBOBindingPtr NewMultiBinding(const QString& key);
    // Looks the record of the code up: the key parameters are cleared and
    // "Code" set, and the business object comes back on that record; a code
    // with no record raises.
    static IBOPtr OpenByCode(const IBOBindingPtr& binding, const QString& code);
    // The rows of the business object, first to last, for a scenario to walk.
    static IDataStoreControllerPtr RowsOf(const IBOPtr& bo) { return IntfCast<IDataStoreController>(bo); }
};
