/*
 * Creates the metadata objects of payroll fields and registers their types with the metadata
 * factory. The registration list ties each type id to a class, and each call of CreateMetadata
 * builds a new object from the size, option key or format its class supplies. Texts, option-based
 * numbers and clock times each have one implementation in a base class, so the types derived from
 * them need no code here.
 */
#include "Payroll.Metadata.h"

#include "Options.h"
#include "Package.h"

IMetadataPtr TMetadataType_StringOf::CreateMetadata() const
{
    // FSize comes from the derived type's constructor, for example 20 for an employee code and 160
    // for a description.
    return std::make_shared<TMetadata_String>(FSize);
}

IMetadataPtr TMetadataType_PayrollValue::CreateMetadata() const
{
    return std::make_shared<TMetadata_Currency>(2);
}

IMetadataPtr TUIMetadataType_NumericOption::CreateMetadata() const
{
    const IAppOptionsPtr options = TAppOptions::Current();
    // One option key serves both lookups: the rate type asks for its display format and its edit
    // format under "RateDisplayFormat".
    return std::make_shared<TUIMetadata_Numeric>(options->GetDisplayFormat(FOptionKey), options->GetEditFormat(FOptionKey));
}

IMetadataPtr TUIMetadataType_CalendarDay::CreateMetadata() const
{
    return std::make_shared<TUIMetadata_Date>(TDisplayFormat::CalendarDay());
}

IMetadataPtr TUIMetadataType_ClockTime::CreateMetadata() const
{
    // The work-unit and leave-day time types both inherit this method, so a change here alters
    // both.
    return std::make_shared<TUIMetadata_Time>(TDisplayFormat::HoursMinutes());
}

// The bases for texts, option-based numbers and clock times are left out, since they have no type
// id of their own; only the types derived from them are registered.
void RegisterPayrollMetadataTypes()
{
    TMetadataTypeFactory::Instance()
        .Register(MetadataTypeId<IMetadata_PayrollValue>(), MetadataTypeClassOf<TMetadataType_PayrollValue>())
        .Register(MetadataTypeId<IMetadata_EmployeeCode>(), MetadataTypeClassOf<TMetadataType_EmployeeCode>())
        .Register(MetadataTypeId<IMetadata_MaritalStatus>(), MetadataTypeClassOf<TMetadataType_MaritalStatus>())
        .Register(MetadataTypeId<IMetadata_PayrollType>(), MetadataTypeClassOf<TMetadataType_PayrollType>())
        .Register(MetadataTypeId<IMetadata_PayrollCode>(), MetadataTypeClassOf<TMetadataType_PayrollCode>())
        .Register(MetadataTypeId<IMetadata_Description>(), MetadataTypeClassOf<TMetadataType_Description>())
        .Register(MetadataTypeId<IMetadata_Project>(), MetadataTypeClassOf<TMetadataType_Project>())
        .Register(MetadataTypeId<IMetadata_UnitType>(), MetadataTypeClassOf<TMetadataType_UnitType>())
        .Register(MetadataTypeId<IMetadata_UOM>(), MetadataTypeClassOf<TMetadataType_UOM>())
        .Register(MetadataTypeId<IMetadata_Ref>(), MetadataTypeClassOf<TMetadataType_Ref>())
        .Register(MetadataTypeId<IUIMetadataType_PayrollValue>(), MetadataTypeClassOf<TUIMetadataType_PayrollValue>())
        .Register(MetadataTypeId<IUIMetadataType_CalendarDay>(), MetadataTypeClassOf<TUIMetadataType_CalendarDay>())
        .Register(MetadataTypeId<IUIMetadataType_LeaveDay>(), MetadataTypeClassOf<TUIMetadataType_LeaveDay>())
        .Register(MetadataTypeId<IUIMetadataType_Rate>(), MetadataTypeClassOf<TUIMetadataType_Rate>())
        .Register(MetadataTypeId<IUIMetadataType_WorkUnitAsTime>(), MetadataTypeClassOf<TUIMetadataType_WorkUnitAsTime>())
        .Register(MetadataTypeId<IUIMetadataTYpe_LeaveDayAsTime>(), MetadataTypeClassOf<TUIMetadataType_LeaveDayAsTime>())
        .Register(MetadataTypeId<IUIMetadataType_WorkUnit>(), MetadataTypeClassOf<TUIMetadataType_WorkUnit>());
}

// Has to name the same ids as the registration above: a type added only there would stay in the
// factory after the library is unloaded.
void UnRegisterPayrollMetadataTypes()
{
    TMetadataTypeFactory::Instance()
        .UnRegister(MetadataTypeId<IMetadata_PayrollValue>())
        .UnRegister(MetadataTypeId<IMetadata_EmployeeCode>())
        .UnRegister(MetadataTypeId<IMetadata_MaritalStatus>())
        .UnRegister(MetadataTypeId<IMetadata_PayrollType>())
        .UnRegister(MetadataTypeId<IMetadata_PayrollCode>())
        .UnRegister(MetadataTypeId<IMetadata_Description>())
        .UnRegister(MetadataTypeId<IMetadata_Project>())
        .UnRegister(MetadataTypeId<IMetadata_UnitType>())
        .UnRegister(MetadataTypeId<IMetadata_UOM>())
        .UnRegister(MetadataTypeId<IMetadata_Ref>())
        .UnRegister(MetadataTypeId<IUIMetadataType_PayrollValue>())
        .UnRegister(MetadataTypeId<IUIMetadataType_CalendarDay>())
        .UnRegister(MetadataTypeId<IUIMetadataType_LeaveDay>())
        .UnRegister(MetadataTypeId<IUIMetadataType_Rate>())
        .UnRegister(MetadataTypeId<IUIMetadataType_WorkUnitAsTime>())
        .UnRegister(MetadataTypeId<IUIMetadataTYpe_LeaveDayAsTime>())
        .UnRegister(MetadataTypeId<IUIMetadataType_WorkUnit>());
}

namespace {

// Nothing refers to this object by name. Its construction while the library loads is what hands
// over the two functions, so it must stay even though it looks idle.
const TRegistrationUnit kPayrollMetadataUnit(RegisterPayrollMetadataTypes, UnRegisterPayrollMetadataTypes);

} // namespace
