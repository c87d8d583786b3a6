#pragma once
// What the earlier builds of version 130 wrote differently from today's
// creation. No old build is run: ShapeAsEarlierBuild reproduces each
// build's differences on a company made today, exactly as that build left
// them:
// - before e408e24 (16 and 17 December): SY_PROFILE.GoogleMapsAPIKey
//   VARCHAR(64) and SMTP_URI VARCHAR(200) at their places, the values in
//   the clear;
// - before a5ec46c: no SY_DIY row of the new employee's bonus-wages script;
// - before f658f8f: the default commission with ContribAttr 159;
// - before 2b133ceb: the default overtime with ContribAttr 143 (EPF), the
//   default commission (from f658f8f) 219;
// - from 2b133ceb: the default allowance 191 (overtime base), the default
//   deduction 143 (no levy);
// - before e6cfef7 (version 130.1): of the shipped scripts only the new
//   employee's bonus-wages one, filed under no kind, and the default leave
//   group's lines naming none;
// - every one before e6cfef7: no minor version in the registry;
// - every one of them: the default overtime by the day.
// 5ee0bed7 (130.2) kept every shipped script.

#include <ostream>

#include "DB.Connection.h"

struct TEarlierBuild {
    const char* Commit;
    bool NarrowClearSecrets;
    bool LacksBonusScript;
    bool OldCommission;
    // The builds of 17 December on ran payroll.
    bool RunsPayroll;
    // The minor version it recorded (0: none).
    int Minor = 0;
    bool OvertimeWithEPF = true;
    bool NewItemRows = false;
};

inline void PrintTo(const TEarlierBuild& b, std::ostream* os) { *os << b.Commit; }

inline const TEarlierBuild kEarlierBuilds[] = {
    { "5e2563c", true, true, true, false },
    { "e408e24^", true, true, true, true },
    { "a5ec46c^", false, true, true, true },
    { "f658f8f^", false, false, true, true },
    { "e6cfef7", false, false, false, true, 1 },
    { "5ee0bed7", false, false, false, true, 2, false, true },
};

inline constexpr const char* kEarlierBuildMapKey = "AIzaSyExampleKey-0123456789";
inline constexpr const char* kEarlierBuildSmtp = "smtp://payroll%40acme.my:pa55word@mail.acme.my:587/?tls=1";

void ShapeAsEarlierBuild(const IDBConnectionPtr& connection, const TEarlierBuild& build);
