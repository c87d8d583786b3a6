(*
1,1,7.5
2,99,9.25
*)

function GetEntitleDays(const aWorkingYear: integer): currency;
begin
  Result := 0;
  case aWorkingYear of
    1..1: Result := 7.5;
    2..99: Result := 9.25;
  end;
end;

//15300f0f259f7fa0a4ff3218a2789001
