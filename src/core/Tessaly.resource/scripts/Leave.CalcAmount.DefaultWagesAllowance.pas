(*
  Unpaid leave: the daily rate from the default wages and the allowances
  flagged default, over the days of the pay period.
  In:  AllowanceDS (PICode, Amount, IsDefault), TransDate, PayYear, PayMonth,
       DaysBetweenStartAndEndDate, WorkingDayPerMonth, DefaultWages, Wages
  Out: Amount, the rate of one leave day
*)
uses DB, DateUtils;
var
  cTotal: Currency;
begin
  cTotal := DefaultWages;
  AllowanceDS.First;
  while not AllowanceDS.Eof do begin
    if AllowanceDS.FieldByName('IsDefault').AsBoolean then
      cTotal := cTotal + AllowanceDS.FieldByName('Amount').AsCurrency;
    AllowanceDS.Next;
  end;
  Amount := cTotal / DaysBetweenStartAndEndDate;
end.
