(*
  Leave carried forward from last year: the whole balance.
  In:  Entitle, last year's entitled days
       LeaveBalance, last year's balance (carried in + entitled - taken)
  Out: Amount, the days carried forward into this year
*)

begin
  Amount := LeaveBalance;
end.
