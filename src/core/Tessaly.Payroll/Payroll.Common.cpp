#include "Payroll.Common.h"

#include "Options.h"
#include "Package.h"

QString TValueFormat_Option::GetDisplayFormat() const
{
    return TAppOptions::Current()->GetDisplayFormat(FOptionKey);
}

namespace {

template <class T>
void RegisterFormat()
{
    TFormatFactory::Register(QString::fromLatin1(T::Name), std::make_shared<T>());
}

const TRegistrationUnit kUnit(
    [] {
        RegisterFormat<TValueFormat_LeaveDay>();
        RegisterFormat<TValueFormat_PayrollValue>();
        // Every amount that names no format of its own is shown as the
        // payroll's values are.
        TFormatFactory::Register(QString::fromLatin1(TFormatFactory::MoneyFormat), std::make_shared<TValueFormat_PayrollValue>());
        RegisterFormat<TValueFormat_PayrollWorkUnit>();
        RegisterFormat<TValueFormat_PayrollRate>();
    },
    [] {
        for (const char* n : { TValueFormat_LeaveDay::Name, TValueFormat_PayrollValue::Name, TFormatFactory::MoneyFormat, TValueFormat_PayrollWorkUnit::Name,
                 TValueFormat_PayrollRate::Name })
            TFormatFactory::UnRegister(QString::fromLatin1(n));
    });

} // namespace
