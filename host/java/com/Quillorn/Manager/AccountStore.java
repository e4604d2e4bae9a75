package com.Quillorn.Manager;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.security.SecureRandom;
import java.util.Base64;
import java.util.HexFormat;
import java.util.Locale;
import java.util.Properties;
import javax.crypto.SecretKeyFactory;
import javax.crypto.spec.PBEKeySpec;

/**
 * The accounts, kept on this machine in one file of the game's directory, readable only by the user.
 * Guest accounts are random ids. An e-mail account keeps its id and a salted PBKDF2 hash of its password,
 * never the password. The file is replaced, never rewritten: written beside, then renamed.
 */
final class AccountStore {
    static final String FILE = "accounts.properties";
    private static final String ALGORITHM = "PBKDF2WithHmacSHA256";
    /** Slows a guess at a stolen file; a sign-in costs about a tenth of a second. */
    static final int ITERATIONS = 210_000;
    private static final int SALT_BYTES = 16;
    private static final int HASH_BITS = 256;
    private static final SecureRandom RANDOM = new SecureRandom();

    private final Path file;

    AccountStore(Path dir) {
        file = dir.resolve(FILE);
    }

    /** A new guest account, or null when it could not be stored. */
    synchronized String registerGuest() {
        Properties accounts = load();
        if (accounts == null) return null;
        String id = newId("guest");
        accounts.setProperty("guest." + id, "1");
        return save(accounts) ? id : null;
    }

    synchronized boolean isGuest(String id) {
        Properties accounts = load();
        return accounts != null && !id.isEmpty() && accounts.getProperty("guest." + id) != null;
    }

    /** A new e-mail account's id; null for a malformed address, an empty password or a taken address. */
    synchronized String registerEmail(String email, String password) {
        String key = emailKey(email);
        if (key == null || password == null || password.isEmpty()) return null;
        Properties accounts = load();
        if (accounts == null || accounts.getProperty(key) != null) return null;
        byte[] salt = new byte[SALT_BYTES];
        RANDOM.nextBytes(salt);
        byte[] hash = hash(password, salt, ITERATIONS);
        if (hash == null) return null;
        String id = newId("email");
        Base64.Encoder b64 = Base64.getEncoder();
        accounts.setProperty(key, id + ":" + ITERATIONS + ":" + b64.encodeToString(salt) + ":" + b64.encodeToString(hash));
        return save(accounts) ? id : null;
    }

    /** The account's id when the password is right, else null. */
    synchronized String emailLogin(String email, String password) {
        String key = emailKey(email);
        if (key == null || password == null) return null;
        Properties accounts = load();
        String record = accounts == null ? null : accounts.getProperty(key);
        if (record == null) return null;
        String[] parts = record.split(":");
        if (parts.length != 4) return null;
        try {
            Base64.Decoder b64 = Base64.getDecoder();
            byte[] expected = b64.decode(parts[3]);
            byte[] actual = hash(password, b64.decode(parts[2]), Integer.parseInt(parts[1]));
            return actual != null && MessageDigest.isEqual(expected, actual) ? parts[0] : null;
        } catch (IllegalArgumentException e) {
            return null;
        }
    }

    private static String emailKey(String email) {
        if (email == null) return null;
        String address = email.trim().toLowerCase(Locale.ROOT);
        int at = address.indexOf('@');
        if (at <= 0 || at == address.length() - 1 || address.indexOf('@', at + 1) >= 0) return null;
        return "email." + address;
    }

    private static String newId(String kind) {
        byte[] bytes = new byte[16];
        RANDOM.nextBytes(bytes);
        return kind + "-" + HexFormat.of().formatHex(bytes);
    }

    private static byte[] hash(String password, byte[] salt, int iterations) {
        if (iterations <= 0) return null;
        PBEKeySpec spec = new PBEKeySpec(password.toCharArray(), salt, iterations, HASH_BITS);
        try {
            return SecretKeyFactory.getInstance(ALGORITHM).generateSecret(spec).getEncoded();
        } catch (GeneralSecurityException e) {
            return null;
        } finally {
            spec.clearPassword();
        }
    }

    private Properties load() {
        Properties accounts = new Properties();
        if (!Files.exists(file)) return accounts;
        try (InputStream in = Files.newInputStream(file)) {
            accounts.load(new java.io.InputStreamReader(in, StandardCharsets.UTF_8));
            return accounts;
        } catch (IOException | IllegalArgumentException e) {
            SdkLog.line("the account file cannot be read");
            return null;
        }
    }

    private boolean save(Properties accounts) {
        try {
            Path temp = Files.createTempFile(file.getParent(), "accounts", ".tmp",
                                             PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
            try (OutputStream out = Files.newOutputStream(temp)) {
                accounts.store(new java.io.OutputStreamWriter(out, StandardCharsets.UTF_8), null);
            }
            Files.move(temp, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException | UnsupportedOperationException e) {
            SdkLog.line("the account file cannot be written");
            return false;
        }
    }
}
