(*
  Payroll Rounding: net pay to the nearest 5 sen.
  In:  Value  - the net pay before rounding
  Out: Amount - the net pay to be paid
  The sen of Value, taken modulo 5, choose the adjustment: 1 and 2 round
  down, 3 and 4 round up. Every step is exact currency arithmetic.
*)
const
  Adjustment: array[0..4] of Currency = (0, -0.01, -0.02, 0.02, 0.01);
var
  R: Integer;
begin
  R := Trunc(100 * (Value - Int(Value))) mod 5;
  if R < 0 then
    R := R + 5;
  Amount := Value + Adjustment[R];
end.
