-- A list of pseudo-random numbers put in order by insertion.
local size = tonumber(arg[1])
local numbers = {}
local seed = 12345
for i = 1, size do
  seed = (seed * 1103 + 12345) % 65536
  numbers[#numbers + 1] = seed
end
for i = 2, size do
  local item = numbers[i]
  local j = i - 1
  while j >= 1 and numbers[j] > item do
    numbers[j + 1] = numbers[j]
    j = j - 1
  end
  numbers[j + 1] = item
end
assert(numbers[1] <= numbers[size])
