-- Texts built a piece at a time, then measured.
local size = tonumber(arg[1])
local total = 0
for round = 1, size do
  local text = ""
  for i = 1, 100 do
    text = text .. tostring(i) .. ","
  end
  total = total + #text
end
assert(total > 0)
