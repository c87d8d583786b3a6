(*
1,2,14
3,4,18
5,99,22
*)

function GetEntitleDays(const aWorkingYear: integer): currency;
begin
  Result := 0;
  case aWorkingYear of
    1..2: Result := 14;
    3..4: Result := 18;
    5..99: Result := 22;
  end;
end;

//d8e7dc836fa4195fd599054d47f3298c
