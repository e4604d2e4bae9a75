#pragma once
// The stand-in services of the network tests listen on loopback, on a port the kernel picks.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

/// Binds a TCP socket to a free port of 127.0.0.1 and returns that port.
inline int bindLoopback(int fd) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}
