#include <gtest/gtest.h>

#include <set>

#include "Payroll.ResStr.h"

namespace {

TEST(ResStr, TableHoldsEveryNameOnce)
{
    size_t count = 0;
    const TResStr* const* entries = PayrollResStrEntries(count);
    std::set<std::string> names;
    int rc = 0, hc = 0, mc = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string n = entries[i]->Name;
        EXPECT_TRUE(names.insert(n).second) << n;
        rc += n.rfind("rc_", 0) == 0;
        hc += n.rfind("hc_", 0) == 0;
        mc += n.rfind("mc_", 0) == 0;
    }
    // 768 messages of the system, rc_DatabaseVersionNotSupported, added for
    // a company database of another schema version than the program's, and
    // rc_TaxReliefsOfYearNeedTaxParameters, for the reliefs of a pay year
    // whose statute year has no tax parameters; the captions of the two
    // acceptable-date rights, rc_Maintain_AllowDate and rc_Override_AllowDate;
    // and the three refusals of a pay-run request naming a frequency, an
    // employee or a run that is not there (rc_PayRunFrequencyNotFound,
    // rc_PayRunEmployeeNotFound, rc_PayRunNotFound); the two refusals of a
    // yearly entitlement run meeting another user's
    // (rc_LeaveEntitlementInProcessByAnotherUser,
    // rc_LeaveEntitlementChangedWhileProcessing); and the notice of an
    // overtime pay rate that a contribution group without working days or
    // hours cannot give (rc_OvertimePayRateWithoutWorkingTime); the four
    // plain refusals of a company file or folder named by mistake
    // (rc_CompanyFolderMissing, rc_CompanyFolderNotWritable,
    // rc_CompanyFileNotACompany, rc_CompanyFileUnreadable); the refusal and
    // the notice of a pay year beyond the newest rules (rc_PayYearBeyondRules,
    // rc_PayYearOnNewestRules); the two refusals of a pay run of a user
    // restricted to some employees (rc_PayRunEmployeeNotYours,
    // rc_PayRunNoEmployeeOfYours); the refusal of a return's "Save To File"
    // before its data ran (rc_NothingToSaveYet); the six words of the cloud
    // service's frame (rc_Cloud...); the cloud exchanges' refusals of a row
    // of a reply, naming the row's key and why (rc_CloudLeaveAppRefused and
    // the other thirteen); the refusal of an identity card number typed in
    // part (rc_NewICIsIncomplete); the overtime-rule editor's refusal of a
    // tier rule without its OT start (rc_OTStartOfTierCannotBeEmpty); the
    // calendar confirmation's four date checks
    // (rc_DateFromCannotBeLaterThanDateTo and the other three); the
    // synchronisation's words for a service out of reach at the handshake
    // (rc_CloudServiceCannotReach) and for a clock window that ends two days
    // back (rc_TimeAttendanceLogSyncedUpTo); the refusal of a run while
    // another user's run of the company lasts (rc_CloudSyncAlreadyRunning); the attendance review's
    // fourteen (its action and post-date checks, rc_PleaseAssignPostDate and the others, the pair
    // editor's time checks, the map's rc_MapKeyUnavailable, a day saved by another reviewer since it was loaded); the
    // refusal of a pay-run wizard's Execute right and the supervisor's prompt
    // (rc_YouDoNotHavePermissionToExecute, rc_AllowUserToExecute); the dashboards' provider
    // registry's refusal of an unknown name (rc_Dashboard_DataProviderNotFound); the upgrade's three refusals
    // (rc_UpgradeStepFailed, rc_UpgradeUsersAttached, rc_UpgradeCannotRename) and the imports' six (a download
    // refused or failed, a missing hash, a backup not of this program or without a column, the import question); the refusal of a pay run whose
    // wage types, contribution groups or payment methods another user changed
    // while it ran (rc_PayRunMasterChangedByAnotherUser); a clock time typed in the log
    // editor that is not a time (rc_ClockTimeNotRead); the question of a run whose
    // overtime has a base of nothing (rc_ZeroBaseOvertimeStaysPending); the six lines
    // of what a work schedule wrote and left (rc_WorkSchedule...); the
    // accounting export's warning of items without a GL code
    // (rc_PayrollAccountingLinesWithoutGLCode); what an agency's file warns of
    // (rc_Export_Lacks...); the pay sheet's SOCSO categories (rc_SOCSOType_...). The home screen's four group
    // headings (hc_HomeGroup_...) join the 88 captions,
    // and the captions of the PCB remittance's and the PCB calculator's tiles.
    // The refusals of wrong and damaged input (rc_CloudReply..., rc_Backup...,
    // rc_ClickSkipped..., rc_ImportRecordRefused) and what a synchronisation
    // tells at its end (rc_CloudSyncNotTaken and the lines it lists). A cloud
    // claim the posting refused and the pay run tells of (rc_CloudClaim...,
    // a claim sent twice or paid at another amount among them, and a leave
    // application repeating one payroll holds, rc_CloudLeaveAppRepeats),
    // and the attendance export's records payroll holds already, how they
    // go in and how many a page's file holds (rc_Click...Taken...,
    // rc_ClickRecordsMore, rc_ClickImport..., rc_ClickReading,
    // rc_ClickPageRows...). A company refused as it opens with its keys and indexes not all in use
    // (rc_CompanyIndexesNotInUse, rc_CompanyKeysMissing, and for one of
    // them rc_CompanyIndexNotInUse, rc_CompanyKeyMissing) or holding code or
    // views of nobody's making (rc_CompanyForeignObjects...), and an earlier
    // version's upgrade without its administrator (rc_UpgradeNoAdministrator).
    // The refusal of a new employee to a user restricted to some
    // (rc_RestrictedUserAddsNoEmployee). The bank credit's note of the run's
    // employees it leaves out (rc_CreditBank_...), the agency files' identity
    // they leave out (rc_Export_PassportNotCarried,
    // rc_Export_OtherIdentityNotCarried) and the foreign worker's notice
    // (rc_ForeignWorker...). A clock record's times in words
    // (rc_CloudClockTime...) and one sent again under another key
    // (rc_CloudClockInRepeats, rc_CloudClockOutRepeats and the record it
    // repeats, rc_CloudClockRecordKey, rc_CloudClockRecordEntered), the note
    // of fetching clock records again (rc_CloudFetchAgainNote), the one question over the days off of a range
    // or a save (rc_LeaveDaysOff..., rc_LeaveDayOff...), and the work schedule
    // of the default session (rc_WorkScheduleWrittenOfDefaultSession). A pay
    // run's window and a pay sheet whose rows were deleted while they stood
    // open (rc_PayRunGone, rc_PaySheetGone), and a save over them refused in
    // their words (rc_PaySheetChangedByAnotherUser, rc_PayRunDeletedByAnotherUser,
    // and an employee's opening balances, rc_OpeningBalancesWords);
    // the loan whose schedule differs from it (rc_LoanScheduleDiffersFromLoan);
    // a run changed while it was posted by batches
    // (rc_PayrollAccountingRunChangedWhilePosted); a run's removal asked
    // without an administrator's word (rc_PayRunRemovalNeedsAdministrator).
    // What an upgrade tells the administrator of the settings it kept
    // (rc_UpgradeKept... and the bases and grounds it names); the View
    // menu's calculator of the newest year (rc_Payroll_Calculator_Newest)
    // and its word on a working date after that year
    // (rc_CalculatorOnNewestRules). Minutes outside work not marked as
    // overtime (rc_TAOvertimeNotMarked), a work day's overtime row without
    // its session (rc_WorkDayOTRuleNeedsSession), a clock time not read
    // (rc_NotATimeOfDay), a day's overtime decided again as a whole
    // (rc_TAOvertimeDecidedBefore) and its paid rows kept
    // (rc_TimeAttendanceOvertimePaidKept), the attendance rewards' review and
    // posting (rc_AttendanceRewardNeedsAllowance, rc_AttendanceRewardMonthClosed,
    // rc_AttendanceRewardMovedLine, rc_AttendanceRewardNotSaved) and the
    // month end's reminder of them (rc_AttendanceRewardsNotPosted). Leave
    // that takes the year's balance below zero (rc_LeaveYearBalanceBelowZero)
    // and one answer for a range (rc_LeaveLimitAnswerHoldsForDaysPicked).
    // A finalize of a run's employees refused for one the run lacks or one
    // outside the user's employees (rc_FinalizeEmployeeNotInRun,
    // rc_FinalizeOutsideRestriction). A cloud synchronisation refused to a
    // user restricted to some employees on a server
    // (rc_SyncCloudEveryEmployee). A company whose tables hold code of its
    // own or keys beyond any a company numbers
    // (rc_CompanyTablesNotTheProgramsOwn, rc_CompanyKeysBeyondBound). A
    // company file another program has open (rc_CompanyFileInUse). The
    // review's overtime a pay run paid (rc_TAOvertimePaid). The upgrade's
    // word of the default overtime paid by the day
    // (rc_UpgradeKeptOvertimeByTheDay), and a return refused without the
    // employer's number (rc_Export_EmployerNoBlank). The bank credit
    // listing's note by the way each left out was paid
    // (rc_CreditBank_PaidInCash, rc_CreditBank_PaidByCheque,
    // rc_CreditBank_PaidByTransferElsewhere, rc_CreditBank_ThisMethodWhenRun,
    // rc_CreditBank_AndMore, in place of two counts) and its offer
    // (rc_CreditBank_Offer, rc_CreditBank_PayOneByThisMethod,
    // rc_CreditBank_PayByThisMethod); the wizard's and the employee record's
    // word of a bank account no bank file pays (rc_NoBankFileOne,
    // rc_NoBankFileMany, rc_NoBankFileByMethod, rc_NoBankFileCash,
    // rc_NoBankFileCheque, rc_NoBankFileEmployee). A tax receipt named in a
    // refusal (rc_TaxReceiptWords). A served company whose runs' work tables
    // its administrator has not readied yet, or whose work tables another
    // user's program holds as they are to be made again
    // (rc_CompanyWorkTablesNotMade, rc_CompanyWorkTablesInUse). A return
    // that would write an empty file (rc_NothingToSaveNoRows). A clock-out
    // without a clock-in removed in the attendance review
    // (rc_RemoveClockOutWithoutClockIn). A work schedule's Process that would
    // write nothing (rc_WorkScheduleNothingChosen,
    // rc_WorkScheduleSessionWithoutDays). A cloud token a company without
    // its profile cannot keep (rc_CloudTokenNoProfile).
    EXPECT_EQ(rc, 1018);
    EXPECT_EQ(hc, 94);
    EXPECT_EQ(mc, 5);
    EXPECT_EQ(FindResString("rc_Employee"), QStringLiteral("Employee"));
    EXPECT_EQ(FindResString("rc_NoSuchName"), QString());
}

TEST(ResStr, FormattingWithArguments)
{
    struct Case {
        QString text;
        QString expected;
    } cases[] = {
        { FormatResString(rc_LoadingLeaveAppLogProgress, { 40 }), "Loading leave application log... 40%" },
        { FormatResString(rc_MonthEnd, { 3, 2024 }), "Month End (03.2024)" },
        { FormatResString(rc_RecordFailed, { "E001", "no bank" }), "E001: Failed (no bank)" },
        { FormatResString(rc_YearPayrollNotSupported, { 2007 }), "Year 2007 payroll is not supported" },
        { FormatResString(rc_TotalClaimExceedYearlyLimit, { "MED", 1200.5_cur, 2024, 1000_cur }),
          "Total claim amount (MED, 1200.50) of the year (2024) already exceed limit (1000.00)." },
        // An argument may be another entry's text.
        { FormatResString(rc_AtLeastOneAllowanceTypeRecord, { LoadResString(rc_SOCSO) }),
          "Please ensure that at least one allowance type (SOCSO) record is active in Maintain Allowance." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(ResStr, LineBreaksAndBarePercentSigns)
{
    EXPECT_EQ(LoadResString(rc_EmployeePayrollClosed_PlsAssignOtherPostDate),
        QStringLiteral("Employee [%s] payroll (%s %d) already closed.\r\nPlease assign a valid Post Date for this record."));
    // Shown as it stands: formatting a text with a bare % sign fails.
    const QString bare = LoadResString(rc_EmployeeWages5000AndBelow);
    EXPECT_TRUE(bare.contains(QStringLiteral("13%")));
    EXPECT_THROW(FormatResString(rc_EmployeeWages5000AndBelow, {}), EConvertError);
}

TEST(ResStr, ReplacementTextsTakeEffect)
{
    SetResStrOverride("rc_Employee", "Pekerja");
    EXPECT_EQ(LoadResString(rc_Employee), QStringLiteral("Pekerja"));
    ClearResStrOverrides();
    EXPECT_EQ(LoadResString(rc_Employee), QStringLiteral("Employee"));
}

TEST(ResStr, RaisingCarriesTheFormattedText)
{
    try {
        RaiseResString(rc_PayrollAlreadyClosed, { "May", 2024 });
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("May 2024 payroll already closed"));
    }
}

} // namespace
