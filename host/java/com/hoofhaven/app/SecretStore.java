package com.hoofhaven.app;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.SecureRandom;
import java.util.Arrays;
import java.util.Base64;
import javax.crypto.Cipher;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * The keystore: seals a short secret (the stored e-mail password) with AES-GCM under a random key kept
 * in a file that only the user can read, outside the game's writable directory. A sealed text is
 * "v1:" and the Base64 of the nonce followed by the cipher text and its tag.
 */
public final class SecretStore {
    static final String KEY_FILE = "secret.key";
    private static final String PREFIX = "v1:";
    private static final int KEY_BYTES = 32;
    private static final int NONCE_BYTES = 12;
    private static final int TAG_BITS = 128;
    private static final byte[] CONTEXT = "hoofhaven secret".getBytes(StandardCharsets.UTF_8);
    private static final SecureRandom RANDOM = new SecureRandom();

    private SecretStore() {}

    /** The secret sealed, or "" when there is no key to seal it with (then nothing must be stored). */
    public static String seal(String secret) {
        if (secret == null) return "";
        byte[] key = key(true);
        if (key == null) return "";
        try {
            byte[] nonce = new byte[NONCE_BYTES];
            RANDOM.nextBytes(nonce);
            Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
            cipher.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(key, "AES"), new GCMParameterSpec(TAG_BITS, nonce));
            cipher.updateAAD(CONTEXT);
            byte[] sealed = cipher.doFinal(secret.getBytes(StandardCharsets.UTF_8));
            byte[] out = new byte[NONCE_BYTES + sealed.length];
            System.arraycopy(nonce, 0, out, 0, NONCE_BYTES);
            System.arraycopy(sealed, 0, out, NONCE_BYTES, sealed.length);
            return PREFIX + Base64.getEncoder().encodeToString(out);
        } catch (GeneralSecurityException e) {
            HostLog.line("keystore: sealing failed (" + e.getClass().getSimpleName() + ")");
            return "";
        } finally {
            Arrays.fill(key, (byte) 0);
        }
    }

    /** The secret again, or "" when the text was not sealed here, was altered, or its key is gone. */
    public static String open(String sealed) {
        if (sealed == null || !sealed.startsWith(PREFIX)) return "";
        byte[] data;
        try {
            data = Base64.getDecoder().decode(sealed.substring(PREFIX.length()));
        } catch (IllegalArgumentException e) {
            return "";
        }
        if (data.length < NONCE_BYTES + TAG_BITS / 8) return "";
        byte[] key = key(false);
        if (key == null) return "";
        try {
            Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
            cipher.init(Cipher.DECRYPT_MODE, new SecretKeySpec(key, "AES"),
                        new GCMParameterSpec(TAG_BITS, data, 0, NONCE_BYTES));
            cipher.updateAAD(CONTEXT);
            byte[] plain = cipher.doFinal(data, NONCE_BYTES, data.length - NONCE_BYTES);
            return new String(plain, StandardCharsets.UTF_8);
        } catch (GeneralSecurityException e) {
            return "";
        } finally {
            Arrays.fill(key, (byte) 0);
        }
    }

    /** The key, made on first use when `create`; null when it cannot be had. */
    private static synchronized byte[] key(boolean create) {
        Path dir = Host.keyDir();
        if (dir == null) return null;
        Path file = dir.resolve(KEY_FILE);
        try {
            if (Files.exists(file)) return read(file);
            if (!create) return null;
            Files.createDirectories(dir, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
            byte[] key = new byte[KEY_BYTES];
            RANDOM.nextBytes(key);
            // Written beside with the user's permissions only, then linked into place: a key that another
            // run made meanwhile wins, and is never replaced.
            Path temp = Files.createTempFile(dir, "secret", ".tmp",
                                             PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
            try {
                Files.write(temp, key);
                Files.createLink(file, temp);
            } catch (FileAlreadyExistsException e) {
                Arrays.fill(key, (byte) 0);
                key = read(file);
            } finally {
                Files.deleteIfExists(temp);
            }
            return key;
        } catch (IOException | UnsupportedOperationException e) {
            HostLog.line("keystore: no key (" + e.getClass().getSimpleName() + ")");
            return null;
        }
    }

    private static byte[] read(Path file) throws IOException {
        byte[] key = Files.readAllBytes(file);
        if (key.length == KEY_BYTES) return key;
        Arrays.fill(key, (byte) 0);
        HostLog.line("keystore: the key file is damaged");
        return null;
    }
}
