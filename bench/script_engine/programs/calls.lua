-- Many calls of small functions of the program.
local size = tonumber(arg[1])
local function scaled(value, factor)
  return math.fmod(value * factor, 1000)
end

local function combined(a, b)
  return scaled(a, 3) + scaled(b, 5)
end

local sum = 0
for i = 1, size do
  sum = math.fmod(sum + combined(i, sum), 1000003)
end
assert(sum >= 0)
