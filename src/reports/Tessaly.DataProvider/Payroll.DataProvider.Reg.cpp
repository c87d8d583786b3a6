// The eighteen JSON data providers the program registers, in their order.

#include "HR.DataProvider.h"
#include "Leave.DataProvider.h"
#include "Package.h"
#include "Payroll.DataProvider.h"

namespace {

// The lambda captures nothing and makes a new provider on each call. Its result is converted to
// the base pointer explicitly, so that factories of different classes share one type and fit in
// one table.
template <class T>
TDataProviderFactory::TFactory DataProviderOf()
{
    return [] { return std::unique_ptr<TDataProvider>(std::make_unique<T>()); };
}

// The order here is the order of registration, which the tests compare with the factory's list of
// names. A name is also the key a caller asks by, so changing one breaks its callers.
const std::pair<const char*, TDataProviderFactory::TFactory> kDataProviders[] = {
    { "employee", DataProviderOf<TDataProvider_Employee>() },
    { "branch", DataProviderOf<TDataProvider_Branch>() },
    { "department", DataProviderOf<TDataProvider_Department>() },
    { "hrgroup", DataProviderOf<TDataProvider_Group>() },
    { "category", DataProviderOf<TDataProvider_Category>() },
    { "project", DataProviderOf<TDataProvider_Project>() },
    { "job", DataProviderOf<TDataProvider_Job>() },
    { "task", DataProviderOf<TDataProvider_Task>() },
    { "wages", DataProviderOf<TDataProvider_Wages>() },
    { "allowance", DataProviderOf<TDataProvider_Allowance>() },
    { "overtime", DataProviderOf<TDataProvider_Overtime>() },
    { "commission", DataProviderOf<TDataProvider_Commission>() },
    { "claim", DataProviderOf<TDataProvider_Claim>() },
    { "deduction", DataProviderOf<TDataProvider_Deduction>() },
    { "paysheet", DataProviderOf<TDataProvider_PaySheet>() },
    { "leavetype", DataProviderOf<TDataProvider_LeaveType>() },
    { "leavegroup", DataProviderOf<TDataProvider_LeaveGroup>() },
    { "leave", DataProviderOf<TDataProvider_Leave>() },
};

// Defined after the table because the statics of one source file are initialised in their order of
// definition, and both functions read it. Walking the same table twice keeps the names withdrawn
// equal to those registered.
const TRegistrationUnit kDataProvidersUnit(
    [] {
        for (const auto& [name, factory] : kDataProviders)
            TDataProviderFactory::Register(QString::fromLatin1(name), factory);
    },
    [] {
        for (const auto& [name, factory] : kDataProviders)
            TDataProviderFactory::UnRegister(QString::fromLatin1(name));
    });

} // namespace
