#pragma once
// The country-neutral metadata types of payroll, HR and leave fields (a
// country's own, as the EPF rate, are its model's: Payroll.MY.Metadata.h).
// Data items, business objects and screens name a field's metadata by one of
// these type ids (the marker interfaces' TypeId); the ids never change,
// since stored layouts and other packages refer to them.
//
// The types are registered with TMetadataTypeFactory while the library is
// loaded, in the order below. The screen types read their formats from the
// company's options when a field's metadata is made, so a field made after
// an option changes shows the new format and one made before keeps its own.

#include "Metadata.h"

class IMetadata_PayrollValue : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{6487417B-8BC8-4C0C-AFC9-2CA38E2709D7}";
};
class IMetadata_EmployeeCode : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{A087CD88-0662-4034-B3DF-26C866701447}";
};
class IMetadata_MaritalStatus : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{1ABB68D7-6500-47C7-9E52-D262E3C0F9AD}";
};
class IMetadata_PayrollType : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{A21CD0ED-7514-4FB5-AE02-EA2D0A6D967C}";
};
class IMetadata_PayrollCode : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{BEDBD004-0A35-4F40-80B3-EC8B79BDDFA8}";
};
class IMetadata_Description : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{2A2A62C8-A07B-491C-889A-1FFEBF170F6E}";
};
class IMetadata_Project : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{6C0842FE-B021-4ACB-BE66-4C4528BDF19B}";
};
class IMetadata_UnitType : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{7FE477DC-F0C4-4747-8160-CE52D293F1A7}";
};
class IMetadata_UOM : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{5FBDAE85-EB2E-46BF-B6FB-3855BC21F8AE}";
};
class IMetadata_Ref : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{157ADF02-7CCD-45E6-856E-40C6A81A00AD}";
};
class IUIMetadataType_PayrollValue : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{AD412AEC-FE12-4EFB-B64D-D213934CACF8}";
};
class IUIMetadataType_CalendarDay : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{B0A9A2B5-2614-4D1B-AF41-E7A64EFA6712}";
};
class IUIMetadataType_LeaveDay : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{0AF886F6-753C-4E55-ACC1-92D6B20FAA4C}";
};
class IUIMetadataType_Rate : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{E1CD2853-76B5-4D3B-8729-38390887CB95}";
};
class IUIMetadataType_WorkUnitAsTime : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{403735DE-2F98-4609-A013-EC0B4C194561}";
};
// Spelled so since it was first published; other packages use the name.
class IUIMetadataTYpe_LeaveDayAsTime : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{9E363B08-919B-4E38-A820-CBB4AED123F9}";
};
class IUIMetadataType_WorkUnit : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{C3EA2C1F-C9D7-4468-8D46-2B3EBC915C78}";
};

// Texts of a fixed maximum length.
class TMetadataType_StringOf : public TMetadataType {
public:
    explicit TMetadataType_StringOf(int aSize) : FSize(aSize) {}
    IMetadataPtr CreateMetadata() const override;

private:
    int FSize;
};

class TMetadataType_PayrollValue : public TMetadataType {
public:
    IMetadataPtr CreateMetadata() const override; // money, 2 decimals
};
class TMetadataType_EmployeeCode : public TMetadataType_StringOf {
public:
    TMetadataType_EmployeeCode() : TMetadataType_StringOf(20) {}
};
class TMetadataType_MaritalStatus : public TMetadataType_StringOf {
public:
    TMetadataType_MaritalStatus() : TMetadataType_StringOf(1) {}
};
// The pay-item type codes ("WA", "NP", ...).
class TMetadataType_PayrollType : public TMetadataType_StringOf {
public:
    TMetadataType_PayrollType() : TMetadataType_StringOf(2) {}
};
class TMetadataType_PayrollCode : public TMetadataType_StringOf {
public:
    TMetadataType_PayrollCode() : TMetadataType_StringOf(10) {}
};
class TMetadataType_Description : public TMetadataType_StringOf {
public:
    TMetadataType_Description() : TMetadataType_StringOf(160) {}
};
class TMetadataType_Project : public TMetadataType_StringOf {
public:
    TMetadataType_Project() : TMetadataType_StringOf(10) {}
};
class TMetadataType_UnitType : public TMetadataType_StringOf {
public:
    TMetadataType_UnitType() : TMetadataType_StringOf(10) {}
};
class TMetadataType_UOM : public TMetadataType_StringOf {
public:
    TMetadataType_UOM() : TMetadataType_StringOf(10) {}
};
class TMetadataType_Ref : public TMetadataType_StringOf {
public:
    TMetadataType_Ref() : TMetadataType_StringOf(20) {}
};

// A number on a screen with the display and edit formats of a company option,
// read when the metadata is made.
class TUIMetadataType_NumericOption : public TMetadataType {
public:
    explicit TUIMetadataType_NumericOption(QString aOptionKey) : FOptionKey(std::move(aOptionKey)) {}
    IMetadataPtr CreateMetadata() const override;

private:
    QString FOptionKey;
};

class TUIMetadataType_PayrollValue : public TUIMetadataType_NumericOption {
public:
    TUIMetadataType_PayrollValue() : TUIMetadataType_NumericOption(QStringLiteral("PayrollValueDisplayFormat")) {}
};
class TUIMetadataType_CalendarDay : public TMetadataType {
public:
    IMetadataPtr CreateMetadata() const override; // "ddd MMM dd, yyyy"
};
class TUIMetadataType_LeaveDay : public TUIMetadataType_NumericOption {
public:
    TUIMetadataType_LeaveDay() : TUIMetadataType_NumericOption(QStringLiteral("DayDisplayFormat")) {}
};
class TUIMetadataType_Rate : public TUIMetadataType_NumericOption {
public:
    TUIMetadataType_Rate() : TUIMetadataType_NumericOption(QStringLiteral("RateDisplayFormat")) {}
};
// A time of day shown "hh:mm".
class TUIMetadataType_ClockTime : public TMetadataType {
public:
    IMetadataPtr CreateMetadata() const override;
};
class TUIMetadataType_WorkUnitAsTime : public TUIMetadataType_ClockTime {
};
class TUIMetadataType_LeaveDayAsTime : public TUIMetadataType_ClockTime {
};
class TUIMetadataType_WorkUnit : public TUIMetadataType_NumericOption {
public:
    TUIMetadataType_WorkUnit() : TUIMetadataType_NumericOption(QStringLiteral("WorkUnitDisplayFormat")) {}
};

// Registers (again) the types above, in their order; removes them, leaving
// the types of other packages alone. The library runs them when it is loaded
// and unloaded.
void RegisterPayrollMetadataTypes();
void UnRegisterPayrollMetadataTypes();
