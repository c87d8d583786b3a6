(*
CFLeaveBalanceMax=True
CustomDays=5.5
*)

begin
  Amount := LeaveBalance;
  if LeaveBalance > 5.5 then
    Amount := 5.5;
end.

84d44eeb17cd39b65b2a682f967a94a4
