(*
DefaultWages=False
DefaultAllowance=False
Wages=True
Allowance=False
WorkingDaysOption=0
CustomWorkingDays=0
*)

uses DB, DateUtils;

begin
  Amount := (Wages) / DaysBetweenStartAndEndDate;
end.

fbb61b42a1ffa5c168cd2511758edb8c
