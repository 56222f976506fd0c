/*
 * Checks that IsPublicWebAddress accepts web URLs on public hosts and refuses those that lead to
 * this machine, a local network or a host that can't be parsed. Two lists of URLs go through the
 * same call, one expected to pass and the other to fail.
 */
#include <gmock/gmock.h>

#include "base/web_address.h"

namespace {

TEST(WebAddress, OnlyPublicHostsPassInEveryFormThatResolversRead)
{
    for (const char* url : {"https://pictures.example.org/ada.png", "HTTP://Example.COM./a.png",
                            "http://93.184.216.34:8080/a.png", "https://[2606:4700::1111]/a.png",
                            "https://[::ffff:93.184.216.34]/", "https://[::ffff:0:93.184.216.34]/",
                            "https://[64:ff9b::5db8:d822]/", "http://172.32.0.1/",
                            "http://cdn.example.com?size=64"}) {
        EXPECT_TRUE(base::IsPublicWebAddress(url)) << url;
    }
    for (const char* url :
         {"", "ftp://example.org/a.png", "file:///etc/passwd", "http://", "http://:80/",
          // This machine, by name and by address.
          "http://localhost/", "http://LocalHost.:8402/", "http://pics.localhost/",
          "http://127.0.0.1/", "http://127.255.0.9/", "http://0.0.0.0/", "http://[::1]/",
          "http://[::]/", "http://[0:0:0:0:0:0:0:1]/",
          // Other forms of 127.0.0.1.
          "http://2130706433/", "http://0x7f000001/", "http://0x7f.1/", "http://017700000001/",
          "http://127.1/", "http://[::ffff:127.0.0.1]/", "http://[::ffff:7f00:1]/",
          "http://[64:ff9b::7f00:1]/", "http://[2002:7f00:1::]/", "http://[::ffff:0:127.0.0.1]/",
          "http://[::ffff:0:7f00:1]/", "http://[0:0:0:0:ffff:0:a00:1]/",
          // Translated for local use, wherever the IPv4 address sits in it.
          "http://[64:ff9b:1::7f00:1]/", "http://[64:ff9b:1:5db8:d822::]/",
          // Private, shared and link-local networks, and cloud metadata.
          "http://10.1.2.3/", "http://172.16.0.1/", "http://172.31.255.255/", "http://192.168.1.1/",
          "http://100.64.0.1/", "http://169.254.169.254/latest/", "http://[fd12:3456::1]/",
          "http://[fe80::1]/",
          // Multicast and broadcast.
          "http://224.0.0.1/", "http://239.255.255.250:1900/", "http://255.255.255.255/",
          "http://[ff02::1]/",
          // Names of the local network, and hosts that hide behind something else.
          "http://router/", "http://printer.local/", "http://nas.home.arpa/", "http://db.internal/",
          "http://example.org@127.0.0.1/", "http://example.org\\@10.0.0.1/",
          "http://%31%32%37.0.0.1/", "http://[fe80::1%25eth0]/", "http://ex ample.org/",
          "http://\xef\xbc\x91\xef\xbc\x92\xef\xbc\x97.0.0.1/", "http://1.2.3.4.5/",
          "http://300.1.1.1/", "http://example.org:99999999/", "http://[::1/",
          "http://[1:2:3:4:5:6:7:8:9]/", "http://[1::2::3]/"}) {
        EXPECT_FALSE(base::IsPublicWebAddress(url)) << url;
    }
}

}  // namespace
