(*
  Bonus wages: the employee's default wages and default allowances.
  In:  aDefaultWages, aDefaultAllowance, aRemunerationDS
  Out: aWages
*)
uses DB;
begin
  aWages := aDefaultWages + aDefaultAllowance;
end.
