-- A whole-number loop: sums, products and remainders.
local size = tonumber(arg[1])
local sum = 0
for i = 1, size do
  sum = math.fmod(sum + i * 3 - math.fmod(i, 7), 1000003)
end
assert(sum >= 0)
