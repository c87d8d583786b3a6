(*
1,2,8
3,4,12
5,99,16
*)

function GetEntitleDays(const aWorkingYear: integer): currency;
begin
  Result := 0;
  case aWorkingYear of
    1..2: Result := 8;
    3..4: Result := 12;
    5..99: Result := 16;
  end;
end;

//3953117a32fa20d4861099fde626859a
