(*
DefaultWages=True
DefaultAllowance=False
Wages=False
Allowance=True
WorkingDaysOption=1
CustomWorkingDays=0
*)

uses DB, DateUtils;

procedure GetAllowance(out aDefaultAllowance, aAllowance: currency);
var iAmount, iDefault: integer;
begin
  iAmount := AllowanceDS.FindField('Amount').Index;
  iDefault := AllowanceDS.FindField('IsDefault').Index;
  aDefaultAllowance := 0;
  aAllowance := 0;
  AllowanceDS.First;
  while not AllowanceDS.Eof do begin
    if AllowanceDS.Fields[iDefault].AsBoolean then
      aDefaultAllowance := aDefaultAllowance + AllowanceDS.Fields[iAmount].AsCurrency
    else
      aAllowance := aAllowance + AllowanceDS.Fields[iAmount].AsCurrency;
    AllowanceDS.Next;
  end;
end;

var v_DefaultAllowance, v_Allowance: currency;
begin
  GetAllowance(v_DefaultAllowance, v_Allowance);
  Amount := (DefaultWages + v_Allowance) / DaysInAMonth(PayYear, PayMonth);
end.

85d7fef70d24402892daea6cdc014988
