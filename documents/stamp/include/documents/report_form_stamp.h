#pragma once

#include <cstdint>

// The DOS date and time every shipped report form carries: 15 March 1996,
// 11:00:00 (UTC). The build stamps the forms with it, installing them keeps
// it, and the program shows or prints a form only when its stamp is still
// exactly this.
inline constexpr uint32_t ReportFormStamp = (16u << 25) | (3u << 21) | (15u << 16) | (11u << 11);
