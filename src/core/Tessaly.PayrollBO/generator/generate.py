#!/usr/bin/env python3
"""Writes the payroll business-object interfaces (one header per unit) and the
field access of the master-data business objects from interfaces.txt.

The output is checked in and edited by hand from then on only through this
script: run it from this folder, then format the headers:
clang-format -i -style="{BasedOnStyle: WebKit, ColumnLimit: 160, SpaceInEmptyBlock: false}" ../Payroll*.h \
  ../../../my/Tessaly.PayrollMY/bo/*.h ../../../tiers/payroll/Tessaly.PayrollBO.impl/*/*.Fields.h
Every interface is a plain declaration, so `git grep "class IBO_X"` finds it.

interfaces.txt: "unit <name>" lines, then one line per interface:
name | parent | GUID | number of own operations | operations, either
"getters and setters, in this order: A, B" or the operations themselves.
Among the operations, "next N switch getters" ("setters") stands for the
accessors of the next N pay-run switches and "remaining switch getters" for
the rest: the switches' one list is TESSALY_PAYRUN_SWITCHES
(Tessaly.Payroll/Payroll.PayRun.Switches.h), read from there.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
# The field access is the business objects' own: it goes to their package.
IMPL = os.path.join(OUT, "..", "..", "tiers", "payroll", "Tessaly.PayrollBO.impl")
SWITCHES = os.path.join(OUT, "..", "Tessaly.Payroll", "Payroll.PayRun.Switches.h")
# The pay-sheet layouts of the Malaysian statute years are Malaysia's: they go
# to the Malaysian payroll model (its folder bo), core staying country-neutral.
MY_LAYOUTS = os.path.join(OUT, "..", "..", "my", "Tessaly.PayrollMY", "bo")


def read_switches():
    """The request fields of the pay-run switches, in the list's order."""
    text = open(SWITCHES, encoding="utf-8").read().split("#define TESSALY_PAYRUN_SWITCHES(F)", 1)[1]
    fields = []
    for line in text.splitlines()[1:]:
        m = re.match(r"\s*F\((\w+), (\w+), (true|false)\)\s*(\\?)$", line)
        if not m:
            raise SystemExit(f"{SWITCHES}: not a switch: {line}")
        fields.append(m.group(2))
        if not m.group(4):
            return fields
    raise SystemExit(f"{SWITCHES}: the list does not end")


SWITCH_FIELDS = read_switches()

# --- Field types ---------------------------------------------------------

CONTRIB_FLAGS = {"EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS"}
BOOL_FIELDS = {
    "AutoPost", "MonthlyUnlimited", "YearlyUnlimited", "MultiApproval", "EmailNotif_Ombrel", "WagesAsOTContrib",
    "PensionPublicSector", "CalcAutoTaxDeductionSOCSO", "CalcAutoTaxDeductionEIS", "EmployeeEISBorneByEmployer",
    "EmployeeSOCSOBorneByEmployer", "Dirty", "TaxDirty", "Finalize", "AppendPendingTrans", "AutoCalc",
    "CalcAutoTrans_If_HasPending", "Arrear", "PCB_Additional", "PCB_Normal",
}
KEY_FIELDS = {"AutoKey", "TransKey", "PRKey", "RefKey", "SourceKey", "LeaveDocKey"}
DATE_FIELDS = {
    "EntryDate", "PostDate", "TransDate", "ChequeDate", "ProcDate", "DateFrom", "DateTo", "FreqCalcDateFrom",
    "FreqCalcDateTo", "FreqProcessDate",
}
INT_FIELDS = {
    "Seq", "DayFrom", "DayTo", "STD2009", "TimeZoneBias", "PayYear", "PayMonth", "PayrollYear", "PayrollMonth",
    "FreqSeq", "FreqDayFrom", "FreqDayTo", "CutOffDay", "Attr", "ContribAttrEx", "DeductionAttr", "GroupNo", "Sign",
    "NumOfChildren", "EAYear", "ECYear", "Status", "AllowanceType", "DeductionType", "PayType",
    "TaxCategory", "SOCSOType", "EISType", "EISCategory", "FreqEPFOption",
}
# Exact decimals: rates of items, work units, minutes and days.
BCD_FIELDS = {"WorkUnit", "TimeInMinute", "LeaveDay", "Calc_PayRate"}
BLOB_FIELDS = {"Attachments"}
# Money, whatever the interface.
CURRENCY_FIELDS = {
    "Amount", "UTDContrib", "FreqUTDContrib", "HRDFRate", "WorkingDayPerMonth", "WorkingHourPerDay", "MonthlyLimit",
    "YearlyLimit", "BankCharge", "PCBAmount", "Wages", "EPFAmount",
}
# Per interface: fields whose type differs from the rules above.
OVERRIDES = {
    # Master codes: a rate of money; the overtime multiplier is exact and its
    # pay-rate script is named by its GUID.
    "IBO_PR_Allowance": {"Rate": "Currency"},
    "IBO_PR_Deduction": {"Rate": "Currency"},
    "IBO_PR_Commission": {"Rate": "Currency"},
    "IBO_PR_Overtime": {"Rate": "TBcd", "PayRate": "QString"},
    "IBO_PR_PaymentMethod": {"NetPay": "QString"},
    "IBO_PT_HRDF": {"Rate": "Currency"},
    # A fee's or bonus's PCB tax category is its code ("C1", "K2").
    "IBO_Director": {"TaxCategory": "QString"},
    "IBO_Bonus": {"TaxCategory": "QString"},
    # An advance's group number comes from a 64-bit series; a loan repayment
    # names the key of the loan transaction it settles.
    "IBO_AdvancePaid": {"GroupNo": "int64_t"},
    "IBO_Loan": {"HR_LO_TransNo": "int64_t"},
    # A child row may count for part of a child; the run's tax category is
    # its code ("KA2").
    "IBO_PSD_Child": {"Rate": "Currency", "NumOfChildren": "Currency"},
    "IBO_PSD_Info": {"TaxCategory": "QString"},
    # The pay-run request: its code lists are lists (one code a line in the
    # record's blob), its calculation dates dates, the claims to pay claims.
    "IBO_PayrollProcessor": {
        "FreqCalcDateFrom": "TDateTime", "FreqCalcDateTo": "TDateTime", "EmployeeList": "QStringList",
        "FreqDeductionList": "QStringList", "FreqAllowanceList": "QStringList", "FreqFixedDeductionList": "QStringList",
        "FreqFixedAllowanceList": "QStringList", "FreqClaimTrans": "TClaimArray",
    },
}


def field_type(intf, field):
    o = OVERRIDES.get(intf, {})
    if field in o:
        return o[field]
    # The pay sheet's totals and the opening balances are money.
    if intf in PS_TOTALS or intf == "IBO_OpeningPayrollTrans":
        if field in {"Employee", "Name"}:
            return "QString"
        if field in {"Dirty", "TaxDirty"}:
            return "bool"
        if field == "PRKey":
            return "int64_t"
        return "Currency"
    if field in CONTRIB_FLAGS or field in SWITCH_FIELDS:
        return "bool"
    if field in BOOL_FIELDS or re.match(r"^(Is|Calc|FreqCalc|FreqIs|Override)[A-Z]", field) or re.match(r"^(BO|DT|PL|UL)_", field):
        return "bool"
    if field in KEY_FIELDS:
        return "int64_t"
    if field in DATE_FIELDS:
        return "TDateTime"
    if field in INT_FIELDS:
        return "int32_t"
    if field in BLOB_FIELDS:
        return "IValueBlobPtr"
    if field in CURRENCY_FIELDS:
        return "Currency"
    if field in BCD_FIELDS or field in {"Rate", "PayRate"}:
        return "TBcd"
    return "QString"


# The pay sheet's own totals and those its layouts add are money.
PS_TOTALS = {"IBO_PS", "IBO_PS_2008", "IBO_PS_2009Base", "IBO_PS_2009"}

# Operations that are not field access, by interface.
SPECIAL = {
    "IBO_PS": {
        "AddPayrollItem": "virtual void AddPayrollItem(const QString& key, const IPayrollItemPtr& item) = 0;",
        "ClearPayrollItems": "virtual void ClearPayrollItems() = 0;",
        "ForEachCacheItem": "virtual void ForEachCacheItem(const std::function<void(const QString& key, const IPayrollItemPtr& item)>& fn) = 0;",
        "GetPayroll": "virtual IPayrollPtr GetPayroll() = 0;",
        "GetPayrollItem": [
            "virtual IPayrollItemPtr GetPayrollItem(const QString& key) = 0;",
            "virtual IPayrollItemPtr GetPayrollItem(const QString& key, const TIntfId& intf) = 0;",
        ],
        "NewLoad_PI_Factory": "virtual ILoad_PI_FactoryPtr NewLoad_PI_Factory() = 0;",
        "NewPI_Factory": "virtual IPI_FactoryPtr NewPI_Factory() = 0;",
        "RemovePayrollItem": "virtual void RemovePayrollItem(const QString& key) = 0;",
        "SumOf": "virtual Currency SumOf(const TIntfId& intf) = 0;",
    },
    "IBO_Overtime": {
        "CalculatePayRate": "virtual void CalculatePayRate() = 0;",
        "CalculateSystemPayRate": [
            "// The rate a pay run would pay the row at, into Calc_PayRate (PayRate",
            "// kept); a row without employee or code keeps what it had.",
            "virtual void CalculateSystemPayRate() = 0;",
        ],
    },
    "IBO_PaidLeave": {"CalculateRate": "virtual void CalculateRate() = 0;"},
    "IBO_UnpaidLeave": {"CalculateRate": "virtual void CalculateRate() = 0;"},
    "IBO_PSD_Claim": {"CheckLimit": "virtual void CheckLimit() = 0;"},
    "ILoad_PI": {"New": "virtual IPayrollItemsPtr New() = 0;"},
    "ILoad_PI_Factory": {"New": "virtual ILoad_PIPtr New(const IBOPtr& bo) = 0;"},
    "IPI_Factory": {"New": "virtual IPayrollItemPtr New(const IBOPtr& bo) = 0;"},
}


def param(t):
    return {"QString": "const QString&", "TBcd": "const TBcd&", "IValueBlobPtr": "const IValueBlobPtr&", "QStringList": "const QStringList&",
            "TClaimArray": "const TClaimArray&"}.get(t, t)


def read_table():
    units, intfs = [], {}
    for line in open(os.path.join(HERE, "interfaces.txt"), encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("unit "):
            units.append((line[5:], []))
            continue
        name, parent, guid, own, ops = [c.strip() for c in line.split("|")]
        if ops == "none":
            names = []
        elif ops.startswith("getters and setters"):
            fields = [f.strip() for f in ops.split(":", 1)[1].split(",")]
            names = ["Get" + f for f in fields] + ["Set" + f for f in fields]
        else:
            names, placed = [], {"Get": 0, "Set": 0}
            for o in ops.split(","):
                m = re.match(r"(?:next (\d+)|remaining) switch (getters|setters)$", o.strip())
                if not m:
                    names.append(o.strip().split(" ")[0])
                    continue
                kind = "Get" if m.group(2) == "getters" else "Set"
                first = placed[kind]
                placed[kind] = first + int(m.group(1)) if m.group(1) else len(SWITCH_FIELDS)
                assert placed[kind] <= len(SWITCH_FIELDS), (name, o)
                names += [kind + f for f in SWITCH_FIELDS[first:placed[kind]]]
            assert placed["Get"] in (0, len(SWITCH_FIELDS)) and placed["Set"] in (0, len(SWITCH_FIELDS)), (name, "every switch once")
        # An operation named twice is an overload: written once, with both.
        seen, ordered = set(), []
        for n in names:
            if n not in seen:
                seen.add(n)
                ordered.append(n)
        intfs[name] = dict(name=name, parent=parent, guid=guid, own=int(own), ops=ordered, unit=units[-1][0])
        units[-1][1].append(name)
    return units, intfs


def op_decl(intf, op):
    special = SPECIAL.get(intf, {}).get(op)
    if special:
        return special if isinstance(special, list) else [special]
    if op.startswith("Get"):
        f = op[3:]
        return [f"virtual {field_type(intf, f)} {op}() = 0;"]
    if op.startswith("Set"):
        f = op[3:]
        return [f"virtual void {op}({param(field_type(intf, f))} value) = 0;"]
    raise SystemExit(f"{intf}.{op}: unknown operation")


HEADER_OF_UNIT = {
    "Payroll.BO": "Payroll.BO.Intf.h",
    "Payroll.Trans.BO.MY2008": os.path.join(MY_LAYOUTS, "Payroll.Trans.BO.MY2008.Intf.h"),
    "Payroll.Trans.BO.MY2009": os.path.join(MY_LAYOUTS, "Payroll.Trans.BO.MY2009.Intf.h"),
    "Payroll.Trans.BO.MY2012": os.path.join(MY_LAYOUTS, "Payroll.Trans.BO.MY2012.Intf.h"),
    "Payroll.Trans.BO.MY2016": os.path.join(MY_LAYOUTS, "Payroll.Trans.BO.MY2016.Intf.h"),
    "Payroll.Trans.BO.MY2019": os.path.join(MY_LAYOUTS, "Payroll.Trans.BO.MY2019.Intf.h"),
    "Payroll.Trans.BO.MY2022": os.path.join(MY_LAYOUTS, "Payroll.Trans.BO.MY2022.Intf.h"),
}
INCLUDES_OF_UNIT = {
    "Payroll.BO": ['"BO.SystemProfile.h"'],
    "Payroll.Trans.BO.MY2008": ['"Payroll.Trans.BO.Intf.PaySheet.h"'],
    "Payroll.Trans.BO.MY2009": ['"Payroll.Trans.BO.Intf.Items.h"', '"Payroll.Trans.BO.Intf.PaySheet.h"'],
    "Payroll.Trans.BO.MY2012": ['"Payroll.Trans.BO.MY2009.Intf.h"'],
    "Payroll.Trans.BO.MY2016": ['"Payroll.Trans.BO.MY2009.Intf.h"'],
    "Payroll.Trans.BO.MY2019": ['"Payroll.Trans.BO.MY2016.Intf.h"'],
    "Payroll.Trans.BO.MY2022": ['"Payroll.Trans.BO.MY2016.Intf.h"'],
}
COMMENT_OF_UNIT = {
    "Payroll.BO": "The business objects of payroll master data: the company profile,\n// contribution settings, frequencies, pay-item codes and payment methods.",
    "Payroll.Trans.BO.MY2008": "The pay sheet of the 2008 layout.",
    "Payroll.Trans.BO.MY2009": "Tax benefits and deductions, and the pay sheet of the 2009 layout and after.",
    "Payroll.Trans.BO.MY2012": "The pay sheet of the 2012 layout.",
    "Payroll.Trans.BO.MY2016": "The base of the pay sheets of the 2016 layout and after.",
    "Payroll.Trans.BO.MY2019": "The pay sheet of the 2019 layout.",
    "Payroll.Trans.BO.MY2022": "The pay sheet of the 2022 layout.",
}

# Units written as one header per concern, <unit>.Intf.<concern>.h, so that a
# file includes the concerns it uses and a change to one rebuilds only their
# users. Each interface of the unit belongs to the one concern whose rule its
# name matches (in full).
CONCERNS_OF_UNIT = {
    "Payroll.Trans.BO": [
        dict(name="Items",
             rule=r"IBO_(PayrollItem|PayrollItem_Contrib_MY|Wages|Allowance|BorneAllowance|Overtime|Overtime_Open|Claim|Director|Commission|Bonus"
                  r"|AdvancePaid|AdvanceDeduct|Deduction|Loan|CP38|PaidLeave|UnpaidLeave|UnpaidLeave_Open)",
             comment="The business objects of pay items, pending and processed: wages, allowances,\n"
                     "// overtime, claims, fees, commissions, bonuses, advances, deductions, loans,\n// CP38 and leave.",
             includes=['"BO.h"']),
        dict(name="PaySheet", rule=r"IBO_PS|IBO_PSD_\w+|ILoad_PI|ILoad_PI_Factory|IPI_Factory",
             comment="The pay sheet: an employee's sheet of a run, its detail rows, and the\n"
                     "// factories that load its items.",
             includes=['<functional>', '"Payroll.Intf.h"', '"Payroll.Trans.BO.Intf.Items.h"'],
             forward=["ILoad_PI", "ILoad_PI_Factory", "IPI_Factory"]),
        dict(name="PayRun", rule=r"IBO_(PayrollProcessor|Process|Delete_Payroll|Delete_Single_Employee|Reset_Single_Employee)",
             comment="The pay run: the request that runs one, the run's header, and the requests\n"
                     "// that delete a run, take an employee out of one or reset an employee's.",
             includes=['"BO.h"', '"Payroll.Claim.h"']),
        dict(name="Records", rule=r"IBO_(Info|Payroll_Trans|OpeningPayrollTrans|PT_HRDF|Tax_Receipt|EA|EC)",
             comment="What pay runs record: an employee's run information, the history of paid\n"
                     "// items, opening balances, the HRDF levy, tax receipts, EA and EC forms.",
             includes=['"BO.h"']),
    ],
}


def concern_of(unit, name):
    found = [c["name"] for c in CONCERNS_OF_UNIT[unit] if re.fullmatch(c["rule"], name)]
    if len(found) != 1:
        raise SystemExit(f"{name}: {'no concern' if not found else 'concerns ' + ', '.join(found)} of {unit}")
    return found[0]


# A note written above an interface.
COMMENT_OF_INTF = {
    "IBO_System_AllowDate": "A range of the company's acceptable transaction dates (SY_ALLOWDATE): a\n"
                            "// start and an end, an empty end leaving the range open.",
}


def write_headers(units, intfs):
    for unit, names in units:
        if unit not in CONCERNS_OF_UNIT:
            write_header(HEADER_OF_UNIT[unit], COMMENT_OF_UNIT[unit], INCLUDES_OF_UNIT[unit], names, intfs)
            continue
        of = {n: concern_of(unit, n) for n in names}
        for c in CONCERNS_OF_UNIT[unit]:
            write_header(f"{unit}.Intf.{c['name']}.h", c["comment"], c["includes"], [n for n in names if of[n] == c["name"]], intfs,
                         c.get("forward", []))


def write_header(header, comment, includes, names, intfs, forward=()):
    out = ["#pragma once",
           "// " + comment,
           "// Written by generator/generate.py from generator/interfaces.txt.",
           "// Each interface carries its identity (IID); an interface with no",
           "// operation of its own tells what kind of row or action an object is.",
           ""]
    # Project headers first, then the standard ones, as the tree writes them.
    for inc in sorted(includes, key=lambda s: (s.startswith("<"), s)):
        out.append(f"#include {inc}")
    out.append("")
    if forward:
        for n in forward:
            out += [f"class {n};", f"using {n}Ptr = std::shared_ptr<{n}>;"]
        out.append("")
    for n in names:
        i = intfs[n]
        if n in COMMENT_OF_INTF:
            out.append("// " + COMMENT_OF_INTF[n])
        out.append(f"class {n} : public virtual {i['parent']} {{")
        out.append("public:")
        out.append(f'    static constexpr const char* IID = "{i["guid"]}";')
        decls = [d for op in i["ops"] for d in op_decl(n, op)]
        assert len([d for d in decls if not d.startswith("//")]) == i["own"], (n, len(decls), i["own"])
        for d in decls:
            out.append("    " + d)
        out.append("};")
        out.append(f"using {n}Ptr = std::shared_ptr<{n}>;")
        out.append("")
    emit(os.path.join(OUT, header), "\n".join(out).rstrip("\n") + "\n")


# --- Master-data business objects: field access ----------------------------

MASTER = [
    ("TBO_PR_Profile", "IBO_PR_Profile", "TBO_System_Profile"),
    ("TBO_PR_Frequency", "IBO_PR_Frequency", "TBO"),
    ("TBO_PR_Frequency_Detail", "IBO_PR_Frequency_Detail", "TBO"),
    ("TBO_PR_Contribution", "IBO_PR_Contribution", "TBO"),
    ("TBO_PR_PaymentMethod", "IBO_PR_PaymentMethod", "TBO"),
    ("TBO_PR_Wages", "IBO_PR_Wages", "TBO"),
    ("TBO_PR_Overtime", "IBO_PR_Overtime", "TBO"),
    ("TBO_PR_Allowance", "IBO_PR_Allowance", "TBO"),
    ("TBO_PR_Deduction", "IBO_PR_Deduction", "TBO"),
    ("TBO_PR_Commission", "IBO_PR_Commission", "TBO"),
    ("TBO_PR_Claim", "IBO_PR_Claim", "TBO"),
    ("TBO_System_AllowDate", "IBO_System_AllowDate", "TBO"),
]
# Business objects with no rules of their own: their data tier checks them.
WITHOUT_RULES = {"TBO_System_AllowDate"}
# Operations named otherwise than the field behind them.
FIELD_OF = {"SOCSO_": "SOC_", "Tax_": "TAX_"}
# Getters with no field behind them: an empty claim limit is no limit.
DERIVED = {
    "GetMonthlyUnlimited": 'IsNull(QStringLiteral("MonthlyLimit"))',
    "GetYearlyUnlimited": 'IsNull(QStringLiteral("YearlyLimit"))',
}
ACCESS = {
    "QString": ("GetString", "SetString"), "bool": ("GetBoolean", "SetBoolean"), "int32_t": ("GetInteger", "SetInteger"),
    "int64_t": ("GetInt64", "SetInt64"), "Currency": ("GetCurrency", "SetCurrency"), "TBcd": ("GetBcd", "SetBcd"),
    "TDateTime": ("GetDateTime", "SetDateTime"), "IValueBlobPtr": ("GetBlob", "SetBlob"),
    "QStringList": ("GetList", "SetList"), "TClaimArray": (None, "SetClaims"),
}


# Operations of the pay-run documents named otherwise than their fields.
FIELD_OF_INTF = {
    "IBO_Process": {"Description": "Description1", "PCB_Additional": "PA", "PCB_Normal": "PCB"},
    "IBO_PayrollProcessor": {"CalcAutoTrans_If_HasPending": "CalcAuto_IfHasPending"},
    "IBO_OpeningPayrollTrans": {"EPF_Employee_Additional": "EA", "EPF_Employee_Normal": "EW", "PCB_Additional": "PA", "PCB_Normal": "PC",
                                "RE_Additional_PCB": "AP", "RE_Normal_PCB": "WP"},
}


def field_of(intf, name):
    if name in FIELD_OF_INTF.get(intf, {}):
        return FIELD_OF_INTF[intf][name]
    if intf == "IBO_PR_Profile":
        for a, b in FIELD_OF.items():
            if name.startswith(a):
                return b + name[len(a):]
    return name


def chain(intfs, name):
    out = []
    while name in intfs:
        out.insert(0, name)
        name = intfs[name]["parent"]
    return out


def write_master(intfs):
    write_fields(intfs, MASTER, "master/Payroll.BO.Fields.h", [
        "// The master-data business objects of payroll: field access by the operations",
        "// of their interfaces. Written by generator/generate.py; their rules are in",
        "// Payroll.BO.cpp."], ['"Payroll.BO.Intf.h"'])


# The pay-run request, the run header and the year-end, history and
# maintenance documents. The base TBO_PayRunDocument (Payroll.Trans.BO.h)
# reads and writes the code lists and the claims.
PAYRUN = [
    ("TBO_PayrollProcessor", "IBO_PayrollProcessor", "TBO_PayRunDocument"),
    ("TBO_Process", "IBO_Process", "TBO_PayRunDocument"),
    ("TBO_EA", "IBO_EA", "TBO_PayRunDocument"),
    ("TBO_EC", "IBO_EC", "TBO_PayRunDocument"),
    ("TBO_Info", "IBO_Info", "TBO_PayRunDocument"),
    ("TBO_Payroll_Trans", "IBO_Payroll_Trans", "TBO_PayRunDocument"),
    ("TBO_OpeningPayrollTrans", "IBO_OpeningPayrollTrans", "TBO_PayRunDocument"),
    ("TBO_PT_HRDF", "IBO_PT_HRDF", "TBO_PayRunDocument"),
    ("TBO_Tax_Receipt", "IBO_Tax_Receipt", "TBO_PayRunDocument"),
    ("TBO_Delete_Payroll", "IBO_Delete_Payroll", "TBO_PayRunDocument"),
    ("TBO_Delete_Single_Employee", "IBO_Delete_Single_Employee", "TBO_PayRunDocument"),
    ("TBO_Reset_Single_Employee", "IBO_Reset_Single_Employee", "TBO_PayRunDocument"),
]


def write_payrun(intfs):
    write_fields(intfs, PAYRUN, "trans/Payroll.Trans.BO.Fields.h", [
        "// The pay-run request, the run header and the year-end, history and",
        "// maintenance documents: field access by the operations of their interfaces.",
        "// Written by generator/generate.py; their rules are in Payroll.Trans.BO.cpp."],
        ['"Payroll.Trans.BO.Intf.PayRun.h"', '"Payroll.Trans.BO.Intf.Records.h"', '"Payroll.Trans.BO.h"'])


def write_fields(intfs, classes, header, comment, includes):
    out = ["#pragma once"] + comment + [""] + [f"#include {i}" for i in includes] + [""]
    for cls, intf, base in classes:
        out.append(f"class {cls} : public {base}, public virtual {intf} {{")
        out.append("public:")
        out.append(f"    using {base}::{base};")
        for n in chain(intfs, intf):
            for op in intfs[n]["ops"]:
                f = op[3:]
                t = field_type(n, f)
                get, set_ = ACCESS[t]
                name = field_of(intf, f)
                if get is None and op.startswith("Get"):
                    raise SystemExit(f"{intf}.{op}: no getter for {t}")
                if op in DERIVED:
                    out.append(f'    {t} {op}() override {{ return {DERIVED[op]}; }}')
                elif op.startswith("Get"):
                    out.append(f'    {t} {op}() override {{ return {get}(QStringLiteral("{name}")); }}')
                else:
                    out.append(f'    void {op}({param(t)} value) override {{ {set_}(QStringLiteral("{name}"), value); }}')
        if cls not in WITHOUT_RULES:
            out.append("")
            out.append("protected:")
            out.append("    void CreateRules(IRules& rules) override;")
        out.append("};")
        out.append("")
    emit(os.path.join(IMPL, header), "\n".join(out).rstrip("\n") + "\n")


# With --check nothing is written: an output that differs from the checked-in
# file is named, and the run fails (Tessaly.PayrollBO.Generated.Test).
CHECK = sys.argv[1:] == ["--check"]
STALE = []


def emit(path, text):
    if not CHECK:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    elif not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        STALE.append(os.path.normpath(path))


if __name__ == "__main__":
    units, intfs = read_table()
    assert sum(len(n) for _, n in units) == 103
    write_headers(units, intfs)
    write_master(intfs)
    write_payrun(intfs)
    for path in STALE:
        print(f"{path} differs from what generator/interfaces.txt gives: run generator/generate.py")
    sys.exit(1 if STALE else 0)
