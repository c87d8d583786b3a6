## Payroll.Loader.SQL.MY.Employee
SELECT A.Code AS Employee, B.Wages, B.Gender, B.DOB, B.MaritalStatus, B.SOCSOType, B.EISType, B.EISCategory, B.TaxCategory, B.Disabled, B.TaxResident, B.SpouseWorking, B.SpouseDisabled, B.Project, B.Job, B.Task, B.WagesType, B.PaymentMethod, B.JoinDate, B.ResignDate, B.LeaveGroup, D.EE_EPFRate, D.ER_EPFRate, D.STD2009, D.WorkingDayPerMonth, D.WorkingHourPerDay, D.WagesAsOTContrib, D.Attr, C.Description AS WA_Description, C.ContribAttr AS WA_Contrib, C.UOM AS WA_UOM, E.PayType, E.NetPay FROM T_EMP A INNER JOIN HR_EMP B ON A.Code = B.Code INNER JOIN HR_WA C ON B.WagesType = C.Code INNER JOIN PR_Contrib D ON B.Contrib = D.Code INNER JOIN PR_PM E ON B.PaymentMethod = E.Code ORDER BY A.Code
-- 

## Payroll.Loader.SQL.MY.Allowance
SELECT B.Code, B.Rate, B.WorkUnit, B.ContribAttr, B.PICode, B.Description, B.AllowanceType, B.TaxCode, B.DateFrom, B.DateTo FROM (SELECT DISTINCT E.Code FROM T_EMP E) A INNER JOIN HR_EMP_AL B ON A.Code = B.Code ORDER BY B.Code, B.AutoKey
-- 

## Payroll.Loader.SQL.MY.Deduction
SELECT B.Code, B.PICode, B.Description, B.DeductionType, B.DeductionAttr, B.WorkUnit, B.Rate, B.ContribAttr, B.DateFrom, B.DateTo FROM (SELECT DISTINCT E.Code FROM T_EMP E) A INNER JOIN HR_EMP_DE B ON A.Code = B.Code ORDER BY B.Code, B.AutoKey
-- 

## Payroll.Loader.SQL.MY.Child
SELECT B.AutoKey, B.Code, B.DOB, B.Rate, B.TaxCode FROM T_EMP A INNER JOIN HR_EMP_CHILD B ON A.Code = B.Code ORDER BY B.Code
-- 

## Payroll.Loader.SQL.MY.Pending
SELECT * FROM T_PEND ORDER BY Employee, PIType, TransKey
-- 

## Payroll.Loader.SQL.MY.Previous.Trans
SELECT B.Employee, B.PIType, B.PICode, SUM(B.Amount) AS Amount FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth = ? AND R.IsMonthEnd = ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) GROUP BY B.Employee, B.PIType, B.PICode
-- 2024 | 3 | 0

## Payroll.Loader.SQL.MY.Overtime
SELECT B.* FROM T_EMP A INNER JOIN PT_OT B ON A.Code = B.Employee LEFT OUTER JOIN PT_Trans C ON (B.TransKey = C.TransKey AND C.PIType = ?) WHERE (B.PostDate BETWEEN ? AND ? AND C.TransKey IS NULL) ORDER BY B.Employee
-- OT | 2024-03-01 | 2024-03-31

## Payroll.Loader.SQL.MY.Overtime.Script
SELECT A.Code, A.PayRate FROM PR_OT A WHERE (A.PayRate <> ? AND A.PayRate IS NOT NULL)
-- 

## Payroll.Loader.SQL.MY.UnpaidLeave
SELECT B.* FROM T_EMP A INNER JOIN PT_UL B ON A.Code = B.Employee LEFT OUTER JOIN PT_Trans C ON (B.TransKey = C.TransKey AND C.PIType = ?) WHERE (B.PostDate BETWEEN ? AND ? AND C.TransKey IS NULL) ORDER BY B.Employee
-- UL | 2024-03-01 | 2024-03-31

## Payroll.Loader.SQL.MY.UnpaidLeave.Script
SELECT DISTINCT B.Code AS LeaveGroup, B.LeaveType, B.CalcAmount FROM PT_UL A INNER JOIN LV_GROUP_DTL B ON A.Code = B.LeaveType WHERE (B.CalcAmount <> ? AND B.CalcAmount IS NOT NULL)
-- 

## Payroll.Loader.SQL.MY.YTD.Tax
SELECT B.Employee, SUM(CASE B.PIType WHEN 'WP' THEN B.Amount ELSE 0 END) AS YTD_Remun_Normal, SUM(CASE B.PIType WHEN 'AP' THEN B.Amount ELSE 0 END) AS YTD_Remun_Additional, SUM(CASE B.PIType WHEN 'EW' THEN B.Amount ELSE 0 END) AS YTD_EPF_Normal, SUM(CASE B.PIType WHEN 'EA' THEN B.Amount ELSE 0 END) AS YTD_EPF_Additional, SUM(CASE B.PIType WHEN 'PC' THEN B.Amount ELSE 0 END) AS YTD_PCB_Normal, SUM(CASE B.PIType WHEN 'PA' THEN B.Amount ELSE 0 END) AS YTD_PCB_Additional, SUM(CASE B.PIType WHEN 'ZA' THEN B.Amount ELSE 0 END) AS YTD_Zakat, SUM(CASE B.PIType WHEN 'TX' THEN B.Amount ELSE 0 END) AS YTD_Tax_Exempted_Allowance, SUM(CASE B.PIType WHEN 'XC' THEN B.Amount ELSE 0 END) AS YTD_Tax_Exempted_Compensation FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth < ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) WHERE B.PIType || '' IN (?, ?, ?, ?, ?, ?, ?, ?, ?) GROUP BY B.Employee
-- 2024 | 3 | WP | AP | EW | EA | PC | PA | ZA | TX | XC

## Payroll.Loader.SQL.MY.YTD.Tax.Deduction
SELECT B.Employee, B.PICode, SUM(B.Amount) AS Amount FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth < ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) WHERE (B.PIType || '' = ? AND B.PICode <> ?) GROUP BY B.Employee, B.PICode
-- 2024 | 3 | TD | ZAKAT

## Payroll.Loader.SQL.MY.YTD.Allowance.TaxCode
SELECT B.Employee, C.TaxCode, SUM(B.Amount) AS Amount FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth < ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) INNER JOIN PT_AL C ON B.TransKey = C.TransKey WHERE (B.PIType || '' = ? AND C.TaxCode <> ? AND C.TaxCode IS NOT NULL) GROUP BY B.Employee, C.TaxCode
-- 2024 | 3 | AL | 

## Payroll.Loader.SQL.MY.Opening.Balance
SELECT B.Employee, B.PIType, B.PICode, B.Amount FROM T_EMP A INNER JOIN PT_TRANS_OB B ON A.Code = B.Employee WHERE B.PayYear = ? ORDER BY B.Employee
-- 2024

## Payroll.Loader.SQL.MY.SingleEmp.Employee
SELECT A.Code AS Employee, A.Wages, A.Gender, A.DOB, A.MaritalStatus, A.SOCSOType, A.EISType, A.EISCategory, A.TaxCategory, A.Disabled, A.TaxResident, A.SpouseWorking, A.SpouseDisabled, A.Project, A.Job, A.Task, A.WagesType, A.PaymentMethod, A.JoinDate, A.ResignDate, A.LeaveGroup, C.EE_EPFRate, C.ER_EPFRate, C.STD2009, C.WorkingDayPerMonth, C.WorkingHourPerDay, C.WagesAsOTContrib, C.Attr, B.Description AS WA_Description, B.ContribAttr AS WA_Contrib, B.UOM AS WA_UOM, D.PayType, D.NetPay FROM HR_EMP A INNER JOIN HR_WA B ON A.WagesType = B.Code INNER JOIN PR_Contrib C ON A.Contrib = C.Code INNER JOIN PR_PM D ON A.PaymentMethod = D.Code WHERE A.Code = ?
-- E001

## Payroll.Loader.SQL.MY.SingleEmp.Child
SELECT AutoKey, Code, DOB, Rate, TaxCode FROM HR_EMP_CHILD WHERE Code = ?
-- E001

## Payroll.Loader.SQL.MY.SingleEmp.Opening.Balance
SELECT Employee, PIType, PICode, Amount FROM PT_TRANS_OB WHERE (Employee = ? AND PayYear = ?)
-- E001 | 2023

## Payroll.Loader.SQL.MY.SingleEmp.Arrear.YTD.Tax
SELECT A.Employee, SUM(CASE A.PIType WHEN 'WP' THEN A.Amount ELSE 0 END) AS YTD_Remun_Normal, SUM(CASE A.PIType WHEN 'AP' THEN A.Amount ELSE 0 END) AS YTD_Remun_Additional, SUM(CASE A.PIType WHEN 'EW' THEN A.Amount ELSE 0 END) AS YTD_EPF_Normal, SUM(CASE A.PIType WHEN 'EA' THEN A.Amount ELSE 0 END) AS YTD_EPF_Additional, SUM(CASE A.PIType WHEN 'PC' THEN A.Amount ELSE 0 END) AS YTD_PCB_Normal, SUM(CASE A.PIType WHEN 'PA' THEN A.Amount ELSE 0 END) AS YTD_PCB_Additional, SUM(CASE A.PIType WHEN 'ZA' THEN A.Amount ELSE 0 END) AS YTD_Zakat, SUM(CASE A.PIType WHEN 'TX' THEN A.Amount ELSE 0 END) AS YTD_Tax_Exempted_Allowance, SUM(CASE A.PIType WHEN 'XC' THEN A.Amount ELSE 0 END) AS YTD_Tax_Exempted_Compensation FROM PT_TRANS A INNER JOIN PT_PROCESS B ON A.PRKey = B.PRKey WHERE (A.PIType IN (?, ?, ?, ?, ?, ?, ?, ?, ?) AND A.Employee = ? AND B.PayYear = ? AND B.PayMonth <= ?) GROUP BY A.Employee
-- WP | AP | EW | EA | PC | PA | ZA | TX | XC | E001 | 2023 | 12

## Payroll.Loader.SQL.MY.SingleEmp.Arrear.YTD.Tax.Deduction
SELECT A.Employee, A.PICode, SUM(A.Amount) AS Amount FROM PT_TRANS A INNER JOIN PT_PROCESS B ON A.PRKey = B.PRKey WHERE (A.PIType = ? AND A.PICode <> ? AND A.Employee = ? AND B.PayYear = ? AND B.PayMonth <= ?) GROUP BY A.Employee, A.PICode
-- TD | ZAKAT | E001 | 2023 | 12

## Payroll.Loader.SQL.MY.SingleEmp.Arrear.YTD.Allowance.TaxCode
SELECT A.Employee, B.TaxCode, SUM(B.Amount) AS Amount FROM PT_TRANS A INNER JOIN PT_AL B ON A.TransKey = B.TransKey INNER JOIN PT_PROCESS C ON A.PRKey = C.PRKey WHERE (A.PIType = ? AND B.TaxCode <> ? AND B.TaxCode IS NOT NULL AND A.Employee = ? AND C.PayYear = ? AND C.PayMonth <= ?) GROUP BY A.Employee, B.TaxCode
-- AL |  | E001 | 2023 | 12

## Payroll.Loader.SQL.MY.SingleEmp.PT.Info
SELECT A.* FROM PT_INFO A INNER JOIN PT_PROCESS B ON A.PRKey = B.PRKey WHERE (A.Employee = ? AND B.PayYear = ? AND B.PayMonth < ?)
-- E001 | 2023 | 12

## Payroll.Loader.SQL.MY.Previous.Trans.Allowance.TaxCode
SELECT B.Employee, B.Amount, B.ContribAttr, C.TaxCode FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth = ? AND R.IsMonthEnd = ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) INNER JOIN PT_AL C ON B.TransKey = C.TransKey WHERE (B.PIType || '' = ? AND C.TaxCode <> ? AND C.TaxCode IS NOT NULL) ORDER BY B.Employee
-- 2024 | 3 | 0 | AL | 

## Payroll.Loader.SQL.MY.SingleEmp.Arrear.Bonus
SELECT C.Amount, C.ContribAttr, SUM(CASE B.PIType WHEN 'PB' THEN B.Amount ELSE 0 END) AS PCBAmount, SUM(CASE B.PIType WHEN 'EB' THEN B.Amount ELSE 0 END) AS EPFAmount FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN PT_BO C ON (B.TransKey = C.TransKey AND B.PIType IN (?, ?, ?)) WHERE (C.Employee = ? AND C.PayYear = ? AND A.PayYear * 100 + A.PayMonth > ? AND A.PayYear * 100 + A.PayMonth <= ? AND A.IsMonthEnd = ?) GROUP BY C.TransKey, C.Amount, C.ContribAttr
-- BO | PB | EB | E001 | 2022 | 202212 | 202403 | 0

## Payroll.Loader.SQL.MY.SingleEmp.Arrear.Director
SELECT C.Amount, C.ContribAttr, SUM(CASE B.PIType WHEN 'PD' THEN B.Amount ELSE 0 END) AS PCBAmount, SUM(CASE B.PIType WHEN 'ED' THEN B.Amount ELSE 0 END) AS EPFAmount FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN PT_DT C ON (B.TransKey = C.TransKey AND B.PIType IN (?, ?, ?)) WHERE (C.Employee = ? AND C.PayYear = ? AND A.PayYear * 100 + A.PayMonth > ? AND A.PayYear * 100 + A.PayMonth <= ? AND A.IsMonthEnd = ?) GROUP BY C.TransKey, C.Amount, C.ContribAttr
-- DT | PD | ED | E001 | 2022 | 202212 | 202403 | 0

## Payroll.Loader.SQL.MY.Previous.AutoTrans.TaxDeduction
SELECT B.Employee, B.PICode, B.Amount, C.Attr FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth = ? AND R.IsMonthEnd = ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) INNER JOIN PT_TD C ON (B.TransKey = C.TransKey AND B.PIType || '' = ?) WHERE C.AutoPost = ? ORDER BY B.Employee
-- 2024 | 3 | 0 | TD | 1

## Payroll.Loader.SQL.MY.Employee.MonthEnd
SELECT A.Code, C.PayYear, C.PayMonth FROM T_EMP A INNER JOIN PT_INFO B ON A.Code = B.Employee INNER JOIN PT_PROCESS C ON B.PRKey = C.PRKey WHERE (C.PayYear = ? AND C.PayMonth = ? AND C.IsMonthEnd = ?) ORDER BY A.Code
-- 2024 | 3 | 1

## Payroll.Loader.SQL.MY.TaxBenefit
SELECT B.Code, B.PICode, B.Description, B.Ref1, B.Ref2, B.Amount, B.ContribAttr, B.DateFrom, B.DateTo FROM (SELECT DISTINCT E.Code FROM T_EMP E) A INNER JOIN HR_EMP_TB B ON A.Code = B.Code ORDER BY B.Code, B.AutoKey
-- 

## Payroll.Loader.SQL.MY.PaidLeave
SELECT B.* FROM T_EMP A INNER JOIN PT_PL B ON A.Code = B.Employee LEFT OUTER JOIN PT_TRANS C ON (B.TransKey = C.TransKey AND C.PIType = ?) WHERE (B.PostDate BETWEEN ? AND ? AND C.AutoKey IS NULL) ORDER BY B.Employee
-- PL | 2024-03-01 | 2024-03-31

## Payroll.Loader.SQL.MY.PaidLeave.Script
SELECT B.Code AS LeaveGroup, B.LeaveType, B.CalcAmount FROM PT_PL A INNER JOIN LV_GROUP_DTL B ON A.Code = B.LeaveType WHERE (B.CalcAmount IS NOT NULL AND B.CalcAmount <> ?)
-- 

## Payroll.Loader.SQL.MY.Allowance.Master
SELECT Code, Description, AllowanceType, ContribAttr FROM PR_AL WHERE IsActive = ?
-- 1

## Payroll.Loader.SQL.MY.Employee.SameMonthProcess
SELECT DISTINCT A.Description1, B.Employee FROM PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey INNER JOIN T_EMP C ON B.Employee = C.Code WHERE (A.PayYear = ? AND A.PayMonth = ? AND A.PRKey > ?)
-- 2024 | 3 | 5000000000

## Payroll.Loader.SQL.MY.ToDate.Remuneration
WITH T_RESULT AS ( SELECT B.PIType, B.PICode, B.Employee, B.Amount, B.ContribAttr, CAST(NULL AS INTEGER) AS PayYear FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth = ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) WHERE B.PIType || '' IN (?, ?, ?, ?, ?, ?, ?, ?, ?) UNION ALL SELECT B.PIType, B.PICode, B.Employee, B.Amount, B.ContribAttr, C.PayYear FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth = ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) INNER JOIN PT_BO C ON (B.TransKey = C.TransKey AND B.PIType || '' = ?) UNION ALL SELECT B.PIType, B.PICode, B.Employee, B.Amount, B.ContribAttr, C.PayYear FROM (SELECT DISTINCT R.PRKey, E.Code FROM PT_PROCESS R, T_EMP E WHERE (R.PayYear = ? AND R.PayMonth = ?)) K INNER JOIN PT_TRANS B ON (B.PRKey = K.PRKey AND B.Employee = K.Code) INNER JOIN PT_DT C ON (B.TransKey = C.TransKey AND B.PIType || '' = ?) ) SELECT * FROM T_RESULT ORDER BY Employee
-- 2024 | 3 | WA | AL | OT | CO | PL | CP | DE | UL | TB | 2024 | 3 | BO | 2024 | 3 | DT

## Payroll.Loader.SQL.MY.TMS.ErrorRecords
SELECT A.AutoKey, A.Employee, A.TransDate FROM TA_SUMMARY A INNER JOIN T_EMP B ON A.Employee = B.Code WHERE (TransDate BETWEEN ? AND ? AND ClockStatus = ? AND (EXISTS (SELECT 1 FROM TA_LOG_PAIR P WHERE (P.Employee = A.Employee AND P.TransDate = A.TransDate AND P.AdjInTime IS NOT NULL AND P.AdjOutTime IS NULL)) OR NOT EXISTS (SELECT 1 FROM TA_LOG_PAIR P WHERE (P.Employee = A.Employee AND P.TransDate = A.TransDate AND P.AdjInTime IS NULL AND P.AdjOutTime IS NOT NULL))))
-- 2024-03-01 | 2024-03-31 | 2

