// The device tests' loopback HTTP responder, built into this test program as well.
#include "../../engine/device/local_http_server.cpp"
