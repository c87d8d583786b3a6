#pragma once
// The report groups the program names in more than one place: the setup of
// a report names its group, the templates shipped for it are filed under
// it, and a company's own templates are kept under it. A group's id never
// changes, or a company's templates of it are lost.

inline constexpr char rg_EIS_Borang2[] = "{E9FC5297-430A-4A8F-B2ED-5F8B4D57CE89}";
inline constexpr char rg_EIS_Lampiran1[] = "{EB0301AF-EA4C-4EA4-B1CC-5F3587D3EA4A}";
inline constexpr char rg_EPF_BorangA[] = "{9BC23918-6EDA-4269-8448-59E8028F843E}";
inline constexpr char rg_HRDF[] = "{EE9AF7F0-2466-4872-876E-61DF63DF8FB3}";
inline constexpr char rg_HR_Employee[] = "{114685A7-6CE8-4D5F-9025-D486F17D4F33}";
inline constexpr char rg_Leave_Application[] = "{79B00549-38E2-4F00-9FCF-614B9A25709F}";
inline constexpr char rg_PCB_Schedule[] = "{D226CEDC-CECE-41A2-8840-B709578BF0CF}";
inline constexpr char rg_PTPTN[] = "{AFD99055-BC5E-4E6B-894C-7BF2AE6271EC}";
inline constexpr char rg_Payroll_PaySlip[] = "{CE5F27EE-7BD9-432D-8CE9-1E21305D021F}";
inline constexpr char rg_Payroll_Trans_Opening[] = "{8EEE8F05-2897-4BA5-8FD9-2C34CFCFD6FD}";
inline constexpr char rg_Payroll_Yearly[] = "{96D431EB-A89B-4243-947E-1CB88EC4BB32}";
inline constexpr char rg_PendingPayrollListing[] = "{1593C35B-BB3E-403F-899D-7F296780EA8A}";
inline constexpr char rg_SOCSO_Borang2[] = "{D54F3961-0231-4267-9EA6-0FF2D2A8638F}";
inline constexpr char rg_SOCSO_Borang3[] = "{DC65A4FD-69FD-4A8D-810D-8BF89737F348}";
inline constexpr char rg_SOCSO_Borang8A[] = "{95A0A9FC-FC2F-4D7A-B41E-A3A3B1D0818E}";
inline constexpr char rg_SOCSO_EIS_Contrib[] = "{ACA1AF33-5473-460F-9595-54251F07EA2C}";
inline constexpr char rg_TabungHaji[] = "{1535DCCC-7FE9-4D86-966A-3EB4083642BB}";
inline constexpr char rg_Tax_BorangCP39[] = "{DB81F4BC-2458-4C97-B9B0-BA9E0D79EFAD}";
inline constexpr char rg_Tax_BorangCP39A[] = "{19B54D59-1A75-45D2-9275-825E0481C5AB}";
inline constexpr char rg_Tax_BorangCP39_DiscLabel[] = "{E7E4CB8D-12EA-4D36-A54C-FA985FC94E0B}";
inline constexpr char rg_Tax_BorangEA_2005[] = "{1CBE69A3-081D-4700-8835-BB283AA67917}";
inline constexpr char rg_Tax_BorangEA_2008[] = "{63109405-B244-445B-B736-4C8C77C9F991}";
inline constexpr char rg_Tax_BorangEA_2016[] = "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}";
inline constexpr char rg_Tax_BorangEA_2021[] = "{C6E3B840-8D89-4124-B272-B95DBEE98F04}";
inline constexpr char rg_Tax_BorangEC_2009[] = "{8357D606-170E-4D6F-A5B2-BC009C31E6CF}";
inline constexpr char rg_Tax_BorangEC_2016[] = "{3954016D-0CF7-4CFF-B7FE-CCFC2ECB3B13}";
inline constexpr char rg_Tax_BorangEC_2021[] = "{C058A7A6-AA6C-4A9B-A906-D944551A2DF0}";
inline constexpr char rg_Tax_CP21[] = "{34E278AA-2C76-49D9-9C08-01EBE1859264}";
inline constexpr char rg_Tax_CP22[] = "{9926A996-537B-4AB0-9882-F3EC7D144396}";
inline constexpr char rg_Tax_CP22A[] = "{05A78566-3138-4DCD-81DB-4B3E41E59D37}";
inline constexpr char rg_Tax_CP22A_2015[] = "{DD1C99A6-976D-4166-9B6E-93D5442A4FC5}";
inline constexpr char rg_Tax_CP22B[] = "{C518EA63-7DD4-4FA5-B202-56D5A3B0B4F0}";
inline constexpr char rg_Tax_CP8[] = "{949C2BE0-2A18-45CF-9FDB-1E793BE606C0}";
inline constexpr char rg_Tax_CP8D_2013[] = "{0CDE6C34-6CF5-4F63-B058-019FA28C03EE}";
inline constexpr char rg_Tax_CP8D_2016[] = "{537B5C66-5F46-4331-912D-44F006CC24EB}";
inline constexpr char rg_Tax_CP8D_2022[] = "{26315150-A33D-4A52-9CD2-0E7DE859629A}";
inline constexpr char rg_Tax_CP8_Detail[] = "{DEBCB7F3-752B-4D16-8685-D0342E1CA415}";
inline constexpr char rg_Tax_EADtl_2021[] = "{9DEFBA9B-0AA4-40EF-99D2-1422F697C86D}";
inline constexpr char rg_Tax_Lampiran2[] = "{0F313864-3F33-41D7-A992-861A0F89B52C}";
inline constexpr char rg_Tax_LampiranB[] = "{31D07EB1-EBB6-4365-9419-ECD1CEBA9DDA}";
inline constexpr char rg_Tax_PCB2[] = "{C59F8A4A-5912-4E3D-B9B3-F1687A95451B}";
inline constexpr char rg_Tax_eData_Praisi_2016[] = "{7D5EEBBA-4F85-4DEA-B118-ADBCF65B5010}";
inline constexpr char rg_Tax_eData_Praisi_2017[] = "{D1CF43F6-B182-4CAC-986A-DCA56135523F}";
inline constexpr char rg_Tax_eData_Praisi_2021[] = "{638E566E-EA91-42F2-B299-300C93338B86}";
inline constexpr char rg_YearlyAdvanceDeduct[] = "{1094C3F1-2E5D-48C1-BD6D-3359F8ABF74F}";
inline constexpr char rg_YearlyAdvancePaid[] = "{7AA6FB21-01C3-48A6-AAC4-D568450B69A5}";
inline constexpr char rg_YearlyAllowance[] = "{2C465DFB-4CE8-4FF2-9714-77AE04875D68}";
inline constexpr char rg_YearlyBonus[] = "{DAFA407D-3BCC-4D49-89E5-E3C781243F22}";
inline constexpr char rg_YearlyCP38[] = "{992FD4D9-5C7F-46EB-96C8-B7844119F81D}";
inline constexpr char rg_YearlyClaim[] = "{6011DC69-2875-4C58-B046-6CE34AD5D690}";
inline constexpr char rg_YearlyCommission[] = "{D0D9CC85-742A-4A79-A4EC-41DF8E78A5C5}";
inline constexpr char rg_YearlyCompensation[] = "{4A3F5CAB-A64C-44C8-8253-8DB7F447F958}";
inline constexpr char rg_YearlyDeduction[] = "{60504F12-5A99-43D2-871A-3DCC30A685A4}";
inline constexpr char rg_YearlyDirector[] = "{025B4B91-D10F-4318-900F-E0746084AFD8}";
inline constexpr char rg_YearlyLoan[] = "{3BCF2980-C899-4E9F-8183-06FE99BD70D2}";
inline constexpr char rg_YearlyOvertime[] = "{7685FE5E-58D6-4DBA-B067-777163A6776D}";
inline constexpr char rg_YearlyPaidLeave[] = "{0686FA81-CC01-4229-912F-B0002D512A63}";
inline constexpr char rg_YearlyTaxBenefit[] = "{4607F664-B421-4C55-88ED-5CA87EB853B9}";
inline constexpr char rg_YearlyTaxDeduction[] = "{81B90321-6C2A-4E38-A481-687B8593561F}";
inline constexpr char rg_YearlyUnpaidLeave[] = "{F59E6FFE-3DB1-4007-A22C-C05F9CBD7677}";
inline constexpr char rg_YearlyWages[] = "{48DFF206-AF1C-4D99-ADF8-7570FBD835A1}";
inline constexpr char rg_Zakat[] = "{71D821C0-C409-4A21-889F-B4D30A654086}";
