{ Test prototype for Turbo Pascal: the tables land in the constants of one
  function that reads every generated table once. }
function yylex(yy_rule: integer): longint;
const
@piece 1 ends: the function's own constants follow@
var
	yy_sum: longint;
@piece 2 ends: section 2 follows@
begin
	yy_sum := yy_la_act[0] + yy_look[0] + yy_final[0] + yy_begin[0] + yy_next[0]
		+ yy_check[0] + yy_default[0] + yy_base[0] + yy_endst + yy_nxtmax
		+ YY_LA_SIZE + YYNEWLINE;
	yylex := yy_sum;
	case yy_rule of
@piece 3 ends: section 3 follows@
	end;
end;
@piece 4 ends: section 4 follows@
