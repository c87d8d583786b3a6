(*
DefaultWages=True
DefaultAllowance=True
Wages=True
Allowance=True
WorkingDaysOption=2
CustomWorkingDays=26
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
  Amount := (DefaultWages + v_DefaultAllowance + Wages + v_Allowance) / 26;
end.

882bb579747ea3ad3c756ec71ad73cb8
