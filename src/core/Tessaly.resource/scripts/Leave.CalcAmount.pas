(*
  Unpaid leave: the daily rate from the employee's default wages, over the
  days of the pay period.
  In:  AllowanceDS (PICode, Amount, IsDefault), TransDate, PayYear, PayMonth,
       DaysBetweenStartAndEndDate, WorkingDayPerMonth, DefaultWages, Wages
  Out: Amount, the rate of one leave day
*)
uses DB, DateUtils;

begin
  Amount := DefaultWages / DaysBetweenStartAndEndDate;
end.
