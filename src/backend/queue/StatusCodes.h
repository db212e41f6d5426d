#pragma once

/// The statuses with which the back-end answers and steers its clients. The negative ones are the client's own.
namespace pw::StatusCodes {

inline constexpr int NETWORK_LOSS = -101;
inline constexpr int REQUEST_TIMEOUT = -100;
inline constexpr int NO_CODE_RETURNED = -1;
inline constexpr int NOTHING = 0;
inline constexpr int REQUEST_SUCCESS = 200;
inline constexpr int CREATE_SUCCESS = 201;
inline constexpr int PROCESSING = 202;
inline constexpr int UPDATE_SUCCESS = 203;
inline constexpr int AUTH_SUCCESS = 205;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int CONFLICT = 409;
inline constexpr int LIVE_REDIRECT_ERROR = 421;
inline constexpr int LOCKED = 423;
inline constexpr int FAILED_DEPENDENCY = 424;
inline constexpr int VERSION_ERROR = 426;
inline constexpr int SOFT_SERVER_MAINTENANCE = 428;
inline constexpr int MAINTENANCE_ERROR = 503;

constexpr bool CheckStatusCodeSuccess(int code) {
    return code == REQUEST_SUCCESS || code == CREATE_SUCCESS || code == UPDATE_SUCCESS || code == AUTH_SUCCESS;
}

} // namespace pw::StatusCodes
