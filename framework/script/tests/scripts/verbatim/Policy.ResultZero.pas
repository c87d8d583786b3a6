begin   Result := 0; end.
